#include "platform/shell/minimize.h"

#include <QtCore/QEvent>
#include <QtGui/QWindow>
#include <QtWidgets/QWidget>

#include "platform/shell/x11_window.h"

namespace shell {
namespace {

// A window manager answers a state change in a few milliseconds; one that has not in this long
// will not.
constexpr qint64 LEAVE_FULL_SCREEN_MS = 1000;

// Whether the window system has told the window of a change of its state since this was made.
class StateToldFilter : public QObject {
 public:
  bool told = false;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    told = told || (event->type() == QEvent::WindowStateChange && event->spontaneous());
    return false;
  }
};

}  // namespace

void ShowMinimized(QWidget* window) {
  xcb_connection_t* connection = x11::Connection();
  if (connection != nullptr && window->isFullScreen() && window->windowHandle() != nullptr) {
    const xcb_window_t id = x11::IdOf(window);
    StateToldFilter filter;
    window->windowHandle()->installEventFilter(&filter);
    window->setWindowState(window->windowState() & ~Qt::WindowFullScreen);
    xcb_flush(connection);
    // Until the window manager has taken the full-screen state away (or plainly will not), and
    // Qt has told the window so: told only after the minimize below, Qt takes it for a restore
    // (it knows the window minimized only from WM_STATE), and the game would come back at
    // once. Input waits meanwhile, as it does during a game step.
    x11::WaitUntil(
        [&] {
          return filter.told && !x11::HasNetWmState(connection, id, "_NET_WM_STATE_FULLSCREEN");
        },
        LEAVE_FULL_SCREEN_MS);
    window->windowHandle()->removeEventFilter(&filter);
  }
  window->setWindowState(Qt::WindowMinimized);
  window->setVisible(true);
}

bool IsMinimized(const QWidget* window) {
  xcb_connection_t* connection = x11::Connection();
  if (connection == nullptr || !window->testAttribute(Qt::WA_WState_Created)) {
    return window->isMinimized();
  }
  const xcb_window_t id = x11::IdOf(window);
  return x11::WmState(connection, id) == x11::ICONIC_STATE || !x11::Viewable(connection, id);
}

}  // namespace shell
