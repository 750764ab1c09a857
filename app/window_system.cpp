#include "app/window_system.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <string_view>

namespace {

std::string_view Variable(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? std::string_view(value) : std::string_view();
}

bool WaylandSession() {
  return !Variable("WAYLAND_DISPLAY").empty() || Variable("XDG_SESSION_TYPE") == "wayland";
}

}  // namespace

std::string ChooseWindowSystem() {
  const std::string_view platform = Variable("QT_QPA_PLATFORM");
  const bool wayland = WaylandSession();
  if (!platform.empty()) {
    // Another platform asked for by name (offscreen for tests, say) is Qt's to check.
    if (!platform.starts_with("xcb")) return {};
  } else if (wayland) {
    // FIXME: no native Wayland window; the full-screen window, the dialogs and the presents
    // are placed in screen coordinates, which Wayland does not give.
    ::setenv("QT_QPA_PLATFORM", "xcb", 1);
  }

  const std::string display(Variable("DISPLAY"));
  if (display.empty()) {
    if (wayland) {
      return "pivra: this Wayland session has no XWayland (DISPLAY is not set); Pivra needs "
             "XWayland or an X11 session";
    }
    return "pivra: no display to show the game on: DISPLAY is not set; start Pivra from a "
           "desktop session, or set DISPLAY to a running X server (for example DISPLAY=:0)";
  }
  xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
  const bool opened = xcb_connection_has_error(connection) == 0;
  xcb_disconnect(connection);
  if (!opened) {
    return "pivra: cannot open the X display \"" + display +
           "\": set DISPLAY to a running X server";
  }
  return {};
}
