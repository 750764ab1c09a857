#pragma once
// The game's two ways of showing: the designed full-screen window, and a normal window that the
// window manager can move, resize and maximize. F11 and the desktop's own full-screen toggle
// switch between them. The game starts full screen; the normal window's last place and size are
// kept in the XDG state folder for the next switch, in this run or a later one.
//
// The chosen mode holds whatever a window manager does on the side: when a dialog closes or the
// window is restored from minimized, the window is put back in it and given the keyboard, and
// where a minimize never comes (a window manager without one) the window is shown as it was.
#include <QObject>
#include <QRect>
#include <QTimer>
#include <functional>
#include <string>

class QWidget;
class QWindowStateChangeEvent;

class WindowMode : public QObject {
 public:
  // `window` shows full screen already, or is about to. F11 toggles, through `run` (the guard
  // every command passes).
  WindowMode(QWidget& window, std::function<void(const std::function<void()>&)> run);

  void Toggle();
  bool FullScreenChosen() const { return fullScreen; }
  // The chosen mode again, with the keyboard.
  void Reassert();
  // Minimizes the window; `neverMinimized` runs when, a while later, the window manager has
  // not minimized it, after the window is back in its mode.
  void Minimize(std::function<void()> neverMinimized);
  // A minimize asked for that the window manager has not carried out yet. A state change then
  // that leaves minimized is not a restore: it is the window manager's word on an earlier
  // change (the end of full screen) that Qt read after the request (mutter under load).
  bool MinimizePending() const { return minimizeCheck.isActive(); }
  // Keeps the normal window's place and size, when the window is one.
  void KeepNormalPlace();

  // The file the normal window's place is kept in.
  static std::string PlaceFile();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowFullScreen();
  void ShowNormal();
  void AfterDialog();
  QRect NormalPlace() const;
  void CheckMinimized();
  void OnStateChange(const QWindowStateChangeEvent* change);

  QWidget& window;
  bool fullScreen = true;
  bool maximized = false;
  // The normal window's place the last time it was a plain window (not maximized).
  QRect normalPlace;
  QTimer minimizeCheck;
  std::function<void()> neverMinimized;
};
