#pragma once
// The game kept across Exit and the next start: one saved-game file in the state folder,
// written through the atomic save. Only a game in progress is kept.
#include <string>

#include "game/rules/game_frame.h"

std::string KeptGamePath();

// At Exit: the game in progress is written; with none, a game kept before is removed (it has
// been played on or finished). False, with `error` saying why, when the file cannot be written.
bool KeepGameAtExit(std::string& error);

// Whether Exit (or the window manager's close) may end the program now, with the aids in
// force: Keep my game keeps the game in progress (nothing is lost, nothing is asked); else Ask
// before ending a game asks. A game that cannot be kept is asked about.
bool ReadyToExit();

// At start: the kept game goes on the table with the player to move, as Open puts it, and the
// file is removed. A file that cannot be opened is set aside under another name, never
// deleted, and the table is left as it is. False when nothing was opened.
bool OpenKeptGame(CGameFrame& game);
