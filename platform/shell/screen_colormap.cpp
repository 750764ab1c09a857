#include "platform/shell/screen_colormap.h"

#include <xcb/xcb.h>

#include <QtCore/QEvent>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>
#include <cstdlib>
#include <memory>

namespace shell {
namespace {

template <class Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

// The default colormap of the screen `window` is on, when the window uses that screen's
// default visual; 0 otherwise (another colormap would not fit its visual).
xcb_colormap_t ScreenColormapFor(xcb_connection_t* connection, xcb_window_t window) {
  ReplyPtr<xcb_get_window_attributes_reply_t> attributes(
      xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, window),
                                      nullptr),
      &std::free);
  ReplyPtr<xcb_get_geometry_reply_t> geometry(
      xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr),
      &std::free);
  if (!attributes || !geometry) return 0;
  for (auto it = xcb_setup_roots_iterator(xcb_get_setup(connection)); it.rem;
       xcb_screen_next(&it)) {
    const xcb_screen_t* screen = it.data;
    if (screen->root != geometry->root) continue;
    return attributes->visual == screen->root_visual ? screen->default_colormap : 0;
  }
  return 0;
}

// A window is created before its first show event and mapped after it, so the colormap is
// changed before the window reaches the screen.
class ColormapOnShow : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Show || !watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (!widget->isWindow()) return false;
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->connection() == nullptr) return false;
    xcb_connection_t* connection = x11->connection();
    const auto window = static_cast<xcb_window_t>(widget->winId());
    if (const xcb_colormap_t colormap = ScreenColormapFor(connection, window)) {
      xcb_change_window_attributes(connection, window, XCB_CW_COLORMAP, &colormap);
      xcb_flush(connection);
    }
    return false;
  }
};

}  // namespace

void UseScreenColormapForWindows() {
  if (qApp == nullptr) return;
  static ColormapOnShow* filter = nullptr;
  if (filter != nullptr) return;
  filter = new ColormapOnShow(qApp);
  qApp->installEventFilter(filter);
}

}  // namespace shell
