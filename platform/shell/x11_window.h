#pragma once
// What the X server says of one of the game's top-level windows, where Qt does not tell: the
// window manager's WM_STATE and _NET_WM_STATE, the map state, the parent. Without an X server
// (Wayland, offscreen) there is no connection and nothing to ask. Used inside platform/shell.
#include <xcb/xcb.h>

#include <QtCore/QtGlobal>
#include <cstdint>
#include <functional>
#include <string_view>

class QWidget;

namespace shell::x11 {

// ICCCM's WM_STATE values.
constexpr std::uint32_t WITHDRAWN_STATE = 0;
constexpr std::uint32_t ICONIC_STATE = 3;

xcb_connection_t* Connection();
// The window's X id, made if it has none yet.
xcb_window_t IdOf(const QWidget* window);
// The window manager's WM_STATE, or WITHDRAWN_STATE when there is none (never managed, or
// let go of).
std::uint32_t WmState(xcb_connection_t* connection, xcb_window_t window);
// Whether _NET_WM_STATE names `state` ("_NET_WM_STATE_FULLSCREEN").
bool HasNetWmState(xcb_connection_t* connection, xcb_window_t window, std::string_view state);
bool Viewable(xcb_connection_t* connection, xcb_window_t window);
// Whether the window's parent is the root window: no window manager's frame holds it.
bool ParentIsRoot(xcb_connection_t* connection, xcb_window_t window);

// Lets the program handle everything but input until `done`, or for `limitMs`; says whether
// it came to be. The window manager answers a request in a few milliseconds.
bool WaitUntil(const std::function<bool()>& done, qint64 limitMs);

}  // namespace shell::x11
