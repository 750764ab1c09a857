#pragma once
// The toolbar along the top of the game: the icon that minimizes it, then the eight buttons
// with their text faces. Each button has the desktop's usual shortcut where there is one, and
// its tooltip names it.
#include <QToolBar>
#include <functional>

// Makes the toolbar; every button, its shortcut and the icon run `command` with their id.
QToolBar* CreateMainToolBar(QWidget* window, const std::function<void(int)>& command);
