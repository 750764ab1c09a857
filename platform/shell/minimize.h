#pragma once
// Minimizing the game's window. Some window managers (icewm) will not minimize a window in the
// full-screen state, so it leaves that state first; the window puts itself back in it when it
// is restored.
class QWidget;

namespace shell {

void ShowMinimized(QWidget* window);

}  // namespace shell
