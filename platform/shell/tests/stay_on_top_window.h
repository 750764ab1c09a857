#pragma once
// A stand-in for the game's main frame: a frameless, stay-on-top, full-screen top-level
// window, shown and active.
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

namespace shell_testing {

class StayOnTopWindow : public QWidget {
 public:
  StayOnTopWindow() : QWidget(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    showFullScreen();
    activateWindow();
    QApplication::processEvents();
  }
};

// Runs `inspect` on the modal dialog once the event loop that shows it is running.
template <class Inspect>
void WhenModalShows(Inspect inspect) {
  QMetaObject::invokeMethod(
      qApp, [inspect] { inspect(QApplication::activeModalWidget()); }, Qt::QueuedConnection);
}

}  // namespace shell_testing
