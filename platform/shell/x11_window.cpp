/*
 * Asks the X server about a window and waits for an answer to change. Each query sends a request
 * and blocks for its reply, so the result is fresh and nothing is cached. The property readers
 * share one helper that hands over values one by one, and a failed reply becomes a plain default
 * instead of an error.
 */
#include "platform/shell/x11_window.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QEventLoop>
#include <QtCore/QThread>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QWidget>
#include <cstdlib>
#include <memory>

namespace shell::x11 {
namespace {

constexpr unsigned long POLL_MS = 10;

// XCB allocates replies with malloc and leaves them to the caller, hence std::free.
template <class Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

// The 0 passed for only_if_exists makes the server create an unknown name, so XCB_ATOM_NONE here
// means that no reply came.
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
void ReadProperty(xcb_connection_t* connection, xcb_window_t window, std::string_view property,
                  Visit visit) {
  // Offset 0 and length 64 count 32-bit units, so values past the 64th are not seen.
  ReplyPtr<xcb_get_property_reply_t> reply(
      xcb_get_property_reply(connection,
                             xcb_get_property(connection, 0, window, Atom(connection, property),
                                              XCB_GET_PROPERTY_TYPE_ANY, 0, 64),
                             nullptr),
      &std::free);
  // An absent property is answered with format 0, so `visit` is then not called.
  if (!reply || reply->format != 32) return;
  const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
  const int count = xcb_get_property_value_length(reply.get()) / 4;
  for (int i = 0; i < count; ++i) visit(i, values[i]);
}

}  // namespace

xcb_connection_t* Connection() {
  auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 != nullptr ? x11->connection() : nullptr;
}

xcb_window_t IdOf(const QWidget* window) {
  return static_cast<xcb_window_t>(window->winId());
}

std::uint32_t WmState(xcb_connection_t* connection, xcb_window_t window) {
  // Stays as the answer when the property is absent or unreadable.
  std::uint32_t state = WITHDRAWN_STATE;
  ReadProperty(connection, window, "WM_STATE", [&](int i, std::uint32_t value) {
    if (i == 0) state = value;
  });
  return state;
}

bool HasNetWmState(xcb_connection_t* connection, xcb_window_t window, std::string_view state) {
  const xcb_atom_t wanted = Atom(connection, state);
  bool found = false;
  ReadProperty(connection, window, "_NET_WM_STATE",
               [&](int, std::uint32_t atom) { found = found || atom == wanted; });
  return found;
}

bool Viewable(xcb_connection_t* connection, xcb_window_t window) {
  ReplyPtr<xcb_get_window_attributes_reply_t> attributes(
      xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, window),
                                      nullptr),
      &std::free);
  // Viewable requires the ancestors to be mapped too, so a mapped window in an unmapped frame
  // gives false.
  return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
}

bool ParentIsRoot(xcb_connection_t* connection, xcb_window_t window) {
  ReplyPtr<xcb_query_tree_reply_t> tree(
      xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr), &std::free);
  // No reply, as for a destroyed window, counts as true, so a wait for the frame to let go can
  // end.
  return !tree || tree->parent == tree->root;
}

bool WaitUntil(const std::function<bool()>& done, qint64 limitMs) {
  QElapsedTimer waited;
  waited.start();
  // The condition is tested before the time, so it gets a last check after the final sleep, and a
  // limit of 0 still tests it once. Events handled here can run other program code before the call
  // returns.
  while (!done()) {
    if (waited.elapsed() >= limitMs) return false;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    QThread::msleep(POLL_MS);
  }
  return true;
}

}  // namespace shell::x11
