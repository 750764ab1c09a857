#pragma once
// Giving one of the game's windows the keyboard, on any window manager. Most window managers
// focus a new dialog themselves; asking them to activate a window as well makes some (i3) leave
// full screen, and some compositors (sway through XWayland) neither focus a dialog nor grant the
// request. So the window manager is given a moment first, then asked, and only then does the
// game set the X input focus on its own window, as the program that holds the keyboard may.
class QWidget;

namespace shell {

// Watches `window` until it has the keyboard, or for about a second and a half; a later call
// for the same window starts again.
void GiveKeyboardFocus(QWidget* window);

}  // namespace shell
