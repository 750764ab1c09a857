#pragma once
// A stand-in for the game's main frame: a frameless top-level window in the full-screen state,
// shown and active.
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

namespace shell_testing {

class FullScreenWindow : public QWidget {
 public:
  FullScreenWindow() : QWidget(nullptr, Qt::FramelessWindowHint) {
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
