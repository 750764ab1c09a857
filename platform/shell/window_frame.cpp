#include "platform/shell/window_frame.h"

#include <QtWidgets/QWidget>

#include "platform/shell/x11_window.h"

namespace shell {
namespace {

// A window manager withdraws an unmapped window within milliseconds; one that keeps the
// withdrawn window in its frame, or has hung, is not waited for longer than this.
constexpr qint64 WITHDRAW_MS = 2000;

}  // namespace

void SetFramed(QWidget* window, bool framed) {
  if (window->windowFlags().testFlag(Qt::FramelessWindowHint) != framed) return;
  xcb_connection_t* connection = x11::Connection();
  const bool managed = connection != nullptr && window->isVisible() &&
                       x11::WmState(connection, x11::IdOf(window)) != x11::WITHDRAWN_STATE;
  window->setWindowFlag(Qt::FramelessWindowHint, !framed);
  if (!managed) return;
  const xcb_window_t id = x11::IdOf(window);
  xcb_flush(connection);
  // ICCCM: the window manager has let go once WM_STATE is gone or Withdrawn; it takes the
  // window out of its frame last.
  x11::WaitUntil(
      [&] {
        return x11::WmState(connection, id) == x11::WITHDRAWN_STATE &&
               x11::ParentIsRoot(connection, id);
      },
      WITHDRAW_MS);
}

}  // namespace shell
