#pragma once
// The window manager's frame on a top-level window, or none. Qt changes it by unmapping the
// window and mapping it again. A window manager lets go of an unmapped window (withdraws it)
// in its own time, and clears its _NET_WM_STATE as it does (metacity, jwm): a state asked for
// the mapped-again window before that, such as full screen, is wiped, and the window comes back
// in none. So the window is left hidden until the window manager has let go of it.
class QWidget;

namespace shell {

// Gives `window` a frame or takes it away; when that changes anything, the window is left
// hidden, withdrawn, for the caller to show in its new state.
void SetFramed(QWidget* window, bool framed);

}  // namespace shell
