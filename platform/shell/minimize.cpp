#include "platform/shell/minimize.h"

#include <QtWidgets/QWidget>

#include "platform/shell/x11_window.h"

namespace shell {
namespace {

// A window manager answers a state change in a few milliseconds; one that has not in this long
// will not.
constexpr qint64 LEAVE_FULL_SCREEN_MS = 1000;

}  // namespace

void ShowMinimized(QWidget* window) {
  xcb_connection_t* connection = x11::Connection();
  if (connection != nullptr && window->isFullScreen()) {
    const xcb_window_t id = x11::IdOf(window);
    window->setWindowState(window->windowState() & ~Qt::WindowFullScreen);
    xcb_flush(connection);
    // Input waits meanwhile, as it does during a game step.
    x11::WaitUntil([&] { return !x11::HasNetWmState(connection, id, "_NET_WM_STATE_FULLSCREEN"); },
                   LEAVE_FULL_SCREEN_MS);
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
