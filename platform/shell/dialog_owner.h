#pragma once
// Modal boxes and dialogs must show above the game's full-screen window and take the keyboard.
// They belong to the game's window, so that every window manager keeps them above it as its
// transients, and they raise and activate themselves when they show and hand the keyboard back
// when they hide.
class QDialog;
class QWidget;

namespace shell {

// The window a new modal dialog belongs to: the active window, or else the visible full-screen
// top-level window, or else any visible top-level window; null when there is none.
QWidget* DialogOwner();

// Makes a dialog created with DialogOwner() as parent application-modal, raised and activated
// when it shows, and the keyboard back with its owner when it hides. The app's own dialogs use
// it too.
void PrepareModal(QDialog& dialog);

}  // namespace shell
