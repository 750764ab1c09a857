#pragma once
// Before Qt starts: which window system the game shows on, and whether it is there.
//
// The game runs on X11. In a Wayland session it runs through XWayland (Qt's xcb platform),
// unless QT_QPA_PLATFORM asks for something else: the game's window covers the screen and its
// dialogs and presents are placed in screen coordinates, which Wayland does not give clients,
// and Qt's Wayland platform is not among the game's dependencies.
#include <string>

// Chooses the platform (setting QT_QPA_PLATFORM to xcb when only Wayland is detected) and
// checks that the X display can be opened. Empty when the game can start; otherwise the one
// line to tell the person, saying what is missing and what to set.
std::string ChooseWindowSystem();
