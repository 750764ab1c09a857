#pragma once
// The easy Puter, for a beginner: it plays legally but never counts the ends. It plays its
// heaviest domino that fits, on the first arm it fits in the order 1, 3, 2, 4, and downs with
// its heaviest domino; it draws and passes as the classic Puter does.
#include "game/rules/state.h"

// The hand slot to play, or NO_MOVE; sets g_puterArm.
int ChooseEasyMove(const int* hand);
