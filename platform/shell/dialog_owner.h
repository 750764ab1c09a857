#pragma once
// Modal boxes and dialogs must show above the game's full-screen, stay-on-top window and take
// the keyboard: they are owned by the active top-level window, stay on top when it does, and
// raise and activate themselves when they show.
class QDialog;
class QWidget;

namespace shell {

// The window a new modal dialog belongs to: the active window, or else the visible top-level
// window that stays on top, or else any visible top-level window; null when there is none.
QWidget* DialogOwner();

// Makes a dialog created with DialogOwner() as parent application-modal, on top when its
// owner is, and raised and activated when it shows. The app's own dialogs use it too.
void PrepareModal(QDialog& dialog);

}  // namespace shell
