#pragma once
// On X11 Qt gives the windows of a program a colormap of their own, even on the screen's
// default visual. What the screen shows is the same, but tools that read the screen back
// colormap by colormap (xwd and what is built on it) compose overlapping windows of one
// program wrongly: a dialog over the game reads back black, or with the table showing through.
// Giving the game's windows the screen's own colormap keeps what they read equal to what is
// shown.

namespace shell {

// From now on every top-level window of the program that shows on an X11 screen's default
// visual takes that screen's default colormap. Elsewhere it does nothing.
void UseScreenColormapForWindows();

}  // namespace shell
