#include "app/window_mode.h"

#include <QApplication>
#include <QDialog>
#include <QScreen>
#include <QShortcut>
#include <QWidget>
#include <QWindowStateChangeEvent>
#include <filesystem>
#include <system_error>

#include "platform/core/atomic_file.h"
#include "platform/shell/minimize.h"
#include "platform/shell/profile.h"
#include "platform/shell/state_folder.h"
#include "platform/shell/window_focus.h"
#include "platform/shell/window_frame.h"

namespace {

constexpr const char* PLACE_SECTION = "window";
// A window manager that minimizes does so well inside this; one that has not, will not.
constexpr int MINIMIZE_WAIT_MS = 1500;
// The first normal window takes this share of the screen's free area, centred.
constexpr double FIRST_SHARE = 0.75;

// Whether `place` shows enough of itself on some screen to be found and moved again.
bool OnSomeScreen(const QRect& place) {
  for (const QScreen* screen : QGuiApplication::screens()) {
    const QRect seen = screen->availableGeometry().intersected(place);
    if (seen.width() >= 100 && seen.height() >= 100) return true;
  }
  return false;
}

}  // namespace

WindowMode::WindowMode(QWidget& shown, std::function<void(const std::function<void()>&)> run)
    : window(shown) {
  window.installEventFilter(this);
  qApp->installEventFilter(this);
  auto* toggle = new QShortcut(QKeySequence(Qt::Key_F11), &window);
  QObject::connect(toggle, &QShortcut::activated, this, [this, run] { run([this] { Toggle(); }); });
  maximized = profile::GetProfileInt(PlaceFile(), PLACE_SECTION, "maximized", 0) != 0;
  minimizeCheck.setSingleShot(true);
  QObject::connect(&minimizeCheck, &QTimer::timeout, this, [this] { CheckMinimized(); });
}

std::string WindowMode::PlaceFile() {
  return shell::StateFolder() + "/window.ini";
}

void WindowMode::Toggle() {
  if (fullScreen) {
    ShowNormal();
  } else {
    ShowFullScreen();
  }
}

void WindowMode::ShowNormal() {
  fullScreen = false;
  const QRect place = NormalPlace();
  // A normal window has the window manager's frame, to be moved, resized and maximized by.
  shell::SetFramed(&window, true);
  window.setWindowState(maximized ? Qt::WindowMaximized : Qt::WindowNoState);
  window.setGeometry(place);
  window.show();
  window.raise();
  shell::GiveKeyboardFocus(&window);
}

void WindowMode::ShowFullScreen() {
  KeepNormalPlace();
  fullScreen = true;
  shell::SetFramed(&window, false);
  window.showFullScreen();
  window.raise();
  shell::GiveKeyboardFocus(&window);
}

void WindowMode::Reassert() {
  if (window.isMinimized() && shell::IsMinimized(&window)) return;
  if (fullScreen && !window.isFullScreen()) {
    window.setWindowState((window.windowState() & ~Qt::WindowMinimized) | Qt::WindowFullScreen);
    window.show();
  } else if (window.isMinimized()) {
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
  }
  window.raise();
  shell::GiveKeyboardFocus(&window);
}

void WindowMode::Minimize(std::function<void()> whenNot) {
  shell::ShowMinimized(&window);
  if (shell::IsMinimized(&window)) return;
  neverMinimized = std::move(whenNot);
  minimizeCheck.start(MINIMIZE_WAIT_MS);
}

void WindowMode::CheckMinimized() {
  if (shell::IsMinimized(&window)) return;
  // This window manager has no minimize: the game stays as it was.
  if (neverMinimized) neverMinimized();
  neverMinimized = nullptr;
  Reassert();
}

QRect WindowMode::NormalPlace() const {
  if (normalPlace.isValid() && OnSomeScreen(normalPlace)) return normalPlace;
  const std::string file = PlaceFile();
  const QRect kept(profile::GetProfileInt(file, PLACE_SECTION, "x", 0),
                   profile::GetProfileInt(file, PLACE_SECTION, "y", 0),
                   profile::GetProfileInt(file, PLACE_SECTION, "width", 0),
                   profile::GetProfileInt(file, PLACE_SECTION, "height", 0));
  if (kept.width() > 0 && kept.height() > 0 && OnSomeScreen(kept)) return kept;
  const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
  const QRect free = screen->availableGeometry();
  QRect first(0, 0, static_cast<int>(free.width() * FIRST_SHARE),
              static_cast<int>(free.height() * FIRST_SHARE));
  first.moveCenter(free.center());
  return first;
}

void WindowMode::KeepNormalPlace() {
  if (!normalPlace.isValid()) return;
  const std::string file = PlaceFile();
  std::string error;
  if (!shell::MakeStateFolder(error)) return;
  const std::string text = std::string("[") + PLACE_SECTION + "]\n" +
                           "x=" + std::to_string(normalPlace.x()) + "\n" +
                           "y=" + std::to_string(normalPlace.y()) + "\n" +
                           "width=" + std::to_string(normalPlace.width()) + "\n" +
                           "height=" + std::to_string(normalPlace.height()) + "\n" +
                           "maximized=" + std::to_string(maximized ? 1 : 0) + "\n";
  // Not kept is not worth telling the player: the next normal window takes the first place.
  core::WriteFileAtomically(file, text, error);
}

void WindowMode::AfterDialog() {
  if (QApplication::activeModalWidget() != nullptr || !window.isVisible()) return;
  Reassert();
}

bool WindowMode::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &window) {
    if ((event->type() == QEvent::Resize || event->type() == QEvent::Move) && !fullScreen &&
        window.windowState() == Qt::WindowNoState && window.isVisible()) {
      normalPlace = window.geometry();
    } else if (event->type() == QEvent::WindowStateChange) {
      OnStateChange(static_cast<QWindowStateChangeEvent*>(event));
    }
    return false;
  }
  // Whatever a window manager did to the game while a dialog was up is undone when it closes.
  if (event->type() == QEvent::Hide && watched->isWidgetType()) {
    auto* dialog = qobject_cast<QDialog*>(watched);
    if (dialog != nullptr && dialog->isWindow())
      QTimer::singleShot(0, this, [this] { AfterDialog(); });
  }
  return false;
}

void WindowMode::OnStateChange(const QWindowStateChangeEvent* change) {
  const Qt::WindowStates now = window.windowState();
  if (now & Qt::WindowMinimized) {
    if (change->spontaneous()) minimizeCheck.stop();
    return;
  }
  // Only the window manager's own changes are the player's toggle; ours come through here too,
  // and so do those a window manager makes while a dialog is up, which the dialog's end undoes,
  // and those it makes while the game's minimize is pending (sway tiles the window that left
  // full screen to be minimized), which the check for the minimize undoes.
  if (!change->spontaneous() || (change->oldState() & Qt::WindowMinimized) ||
      QApplication::activeModalWidget() != nullptr || MinimizePending()) {
    return;
  }
  if (!fullScreen) maximized = (now & Qt::WindowMaximized) != 0;
  const bool wantsFullScreen = (now & Qt::WindowFullScreen) != 0;
  if (wantsFullScreen == fullScreen) return;
  QTimer::singleShot(0, this, [this, wantsFullScreen] {
    if (wantsFullScreen != fullScreen) Toggle();
  });
}
