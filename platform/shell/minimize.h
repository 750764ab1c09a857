#pragma once
// Minimizing the game's window. Some window managers (icewm) will not minimize a window in the
// full-screen state, and some (jwm) drop a minimize that comes right after the request to leave
// it; so the window leaves that state first, and is minimized once the window manager says it
// has left it. The window puts itself back in its mode when it is restored.
class QWidget;

namespace shell {

void ShowMinimized(QWidget* window);

// Whether the window manager has minimized the window (hidden it as an icon, or unmapped it).
bool IsMinimized(const QWidget* window);

}  // namespace shell
