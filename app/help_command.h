#pragma once
// The Help command: the full-screen game is put out of the way and the help page opens at its
// index in the desktop's viewer. The game waits minimized until the player restores it.
#include <QtGlobal>

class QWidget;

// The message shown when no viewer can open the help page.
inline constexpr const char* NO_HELP_MESSAGE =
    QT_TRANSLATE_NOOP("Help", "Can't open the help page");

// Minimizes `mainWindow` and opens the help page; when that fails the window comes back, the
// player is told and the game goes on. The restore repaint of the main frame is left alone.
void OnHelp(QWidget* mainWindow);
