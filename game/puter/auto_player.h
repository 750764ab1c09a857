#pragma once
// A player that clicks like a person: it plays a domino that shows an open end when it has one,
// trying the arms' click targets in turn, and draws otherwise (a pass when the pile is empty).
#include "game/rules/game_frame.h"

// One action on the player's turn, through the same clicks and command a person uses.
void AutoPlayerActs(CGameFrame& game);
