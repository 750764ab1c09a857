#pragma once
// Whether the deal and a sequence of plays could have left a saved game on the player's move: the
// hands against the order of the pile, who downed, the turn order, passes, Puter's draws and the
// spinner's state.
#include "savegame/save_game_record.h"

// `r` holds values in range, a pile that is a shuffle of the set, every domino in exactly one
// place, packed hands and arms, and a line that connects.
bool DealAndPlayCouldLeave(const SaveGameRecord& r);
