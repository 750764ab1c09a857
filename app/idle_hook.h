#pragma once
// The idle hook that keeps the start display turning: it calls back at display pace while it is
// wanted, the game is the active application and the main window is exposed. In the background
// or minimized nothing would be drawn, so it sleeps then instead of waking 60 times a second,
// and takes up again when the game comes back.
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <functional>

class IdleHook : public QObject {
 public:
  // `onIdle` is called once a display frame; false asks for no more, for good.
  explicit IdleHook(std::function<bool()> onIdle);

  // Calls back from now on, while `window` (null: any) is exposed and the game active.
  void Start(QWindow* window);
  bool Running() const { return timer.isActive(); }

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Runs the timer when it should run, stops it otherwise.
  void Follow();

  std::function<bool()> onIdle;
  QTimer timer;
  QPointer<QWindow> window;
  bool wanted = false;
};
