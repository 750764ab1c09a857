#pragma once
// The places where the player can put a lifted domino, for play without the mouse: the arms
// whose end takes a domino now, and where a domino played there would lie.
#include <vector>

#include "game/state.h"

// The arms whose open end takes a domino, ordered as their next places lie on the table from
// left to right (then from near to far); none before the down.
std::vector<int> OpenArms();

// Where `domino` would lie if it were played on `arm` now: position and angle. The arm's
// cursor and bend are left as they are.
PlacedDomino NextPlaceOnArm(int arm, int domino);
