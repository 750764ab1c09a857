#include "platform/shell/minimize.h"

#include <xcb/xcb.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QEvent>
#include <QtCore/QEventLoop>
#include <QtCore/QThread>
#include <QtGui/QGuiApplication>
#include <QtGui/QWindow>
#include <QtWidgets/QWidget>
#include <cstdlib>
#include <memory>
#include <string_view>

namespace shell {
namespace {

// A window manager answers a state change in a few milliseconds; one that has not in this long
// will not.
constexpr qint64 LEAVE_FULL_SCREEN_MS = 1000;
constexpr unsigned long POLL_MS = 10;
constexpr std::uint32_t ICONIC_STATE = 3;

template <class Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

xcb_connection_t* X11Connection() {
  auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 != nullptr ? x11->connection() : nullptr;
}

xcb_atom_t Atom(xcb_connection_t* connection, std::string_view name) {
  ReplyPtr<xcb_intern_atom_reply_t> reply(
      xcb_intern_atom_reply(
          connection,
          xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data()),
          nullptr),
      &std::free);
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The 32-bit values of a window's property, as the window manager last wrote them.
template <class Visit>
void ReadProperty(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
                  Visit visit) {
  ReplyPtr<xcb_get_property_reply_t> reply(
      xcb_get_property_reply(
          connection,
          xcb_get_property(connection, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 64),
          nullptr),
      &std::free);
  if (!reply || reply->format != 32) return;
  const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
  const int count = xcb_get_property_value_length(reply.get()) / 4;
  for (int i = 0; i < count; ++i) visit(i, values[i]);
}

bool FullScreenOnServer(xcb_connection_t* connection, xcb_window_t window) {
  const xcb_atom_t fullScreen = Atom(connection, "_NET_WM_STATE_FULLSCREEN");
  bool found = false;
  ReadProperty(connection, window, Atom(connection, "_NET_WM_STATE"),
               [&](int, std::uint32_t atom) { found = found || atom == fullScreen; });
  return found;
}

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

// Until the window manager has taken the full-screen state away (or plainly will not), and Qt
// has told the window so: told only after the minimize below, Qt takes it for a restore (it
// knows the window minimized only from WM_STATE), and the game would come back at once. Input
// waits meanwhile, as it does during a game step.
void WaitUntilNotFullScreen(xcb_connection_t* connection, xcb_window_t window,
                            const StateToldFilter& filter) {
  QElapsedTimer waited;
  waited.start();
  while ((FullScreenOnServer(connection, window) || !filter.told) &&
         waited.elapsed() < LEAVE_FULL_SCREEN_MS) {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    QThread::msleep(POLL_MS);
  }
}

}  // namespace

void ShowMinimized(QWidget* window) {
  xcb_connection_t* connection = X11Connection();
  if (connection != nullptr && window->isFullScreen() && window->windowHandle() != nullptr) {
    const auto id = static_cast<xcb_window_t>(window->winId());
    StateToldFilter filter;
    window->windowHandle()->installEventFilter(&filter);
    window->setWindowState(window->windowState() & ~Qt::WindowFullScreen);
    xcb_flush(connection);
    WaitUntilNotFullScreen(connection, id, filter);
    window->windowHandle()->removeEventFilter(&filter);
  }
  window->setWindowState(Qt::WindowMinimized);
  window->setVisible(true);
}

bool IsMinimized(const QWidget* window) {
  xcb_connection_t* connection = X11Connection();
  if (connection == nullptr || !window->testAttribute(Qt::WA_WState_Created)) {
    return window->isMinimized();
  }
  const auto id = static_cast<xcb_window_t>(window->winId());
  bool iconic = false;
  const xcb_atom_t wmState = Atom(connection, "WM_STATE");
  ReadProperty(connection, id, wmState, [&](int i, std::uint32_t value) {
    iconic = iconic || (i == 0 && value == ICONIC_STATE);
  });
  if (iconic) return true;
  ReplyPtr<xcb_get_window_attributes_reply_t> attributes(
      xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, id),
                                      nullptr),
      &std::free);
  return attributes && attributes->map_state != XCB_MAP_STATE_VIEWABLE;
}

}  // namespace shell
