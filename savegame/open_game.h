#pragma once
// Putting a saved game back on the table.
#include "game/rules/game_frame.h"
#include "savegame/save_game_record.h"

// Rebuilds the table from a record that DecodeSaveGame accepted: both hands back in their
// slots, the line of play laid out again record by record, and the turn to the player.
void RestoreGame(CGameFrame& game, const SaveGameRecord& record);
