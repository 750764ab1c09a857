#pragma once
// The Save and Open commands: the file dialog, the file, and the messages when it goes wrong.
#include <functional>
#include <string>

#include "game/rules/game_frame.h"

// Shows the Open (save = false) or Save (save = true) file dialog with this title; the chosen
// path, or empty when the player cancelled.
using ChooseGameFile = std::function<std::string(const char* title, bool save)>;

// Writes the game as it stands, whatever its phase. A failed write leaves any file that was
// there as it was and says why; the game goes on.
void OnSaveGame(CGameFrame& game, const ChooseGameFile& choose);

// Reads a saved game and puts it on the table with the player to move. A file that cannot be
// read or does not hold a game in progress is refused with "Can't open game!" and changes
// nothing but the start display, which stops even when the player cancels.
void OnOpenGame(CGameFrame& game, const ChooseGameFile& choose);
