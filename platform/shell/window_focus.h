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

// Called as a dialog hides: when the keyboard went nowhere with it, gives it at once to the
// window the dialog belongs to. sway's XWayland window manager lets a program move the keyboard
// only while one of its windows has it, and counts the dialog as that window until the dialog
// is destroyed; after that nothing has the keyboard and the game cannot take it back until a
// click.
void HandKeyboardBack(QWidget* dialog);

// From now on, while a modal dialog is open, the keyboard given to another of the game's windows
// is passed on to the dialog (on X; elsewhere nothing is done).
void KeepKeyboardWithModals();

}  // namespace shell
