#pragma once
// What the rules allow the player now, for the aids that show it and for play without the
// mouse: which hand dominoes can play, on which arms, which ends are open, and where a domino
// would lie. Reading only: the game state stays as it is.
#include <vector>

#include "game/rules/state.h"

// Dominoes dealt and neither side at the winning score: ending now throws a game away.
bool GameInProgress();

// The arms (1..4) where the domino can be played now, in the order 1, 3, 2, 4; returns how
// many. Any domino downs on arm 1 of an empty line.
int ArmsWhereItFits(int domino, int arms[ARM_COUNT]);
inline bool CanPlay(int domino) {
  int arms[ARM_COUNT];
  return domino != 0 && ArmsWhereItFits(domino, arms) > 0;
}

// Where the domino would lie, and how it would be turned, when played on the arm now: the
// position and angle PlayDomino lays it out with when it fits.
PlacedDomino LandingOn(int arm, int domino);

// The arms whose open end takes a domino, ordered as their next places lie on the table from
// left to right (then from near to far); none before the down.
std::vector<int> OpenArms();
