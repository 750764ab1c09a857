#pragma once
// The classic Puter's choice: the best score on any arm now, else its heaviest playable domino; for
// the down, a double backed by its suit, else a domino that scores at once.
#include "game/rules/state.h"

// The candidate of one arm while a choice is made.
struct ArmRating {
  int firstMatch = NO_MOVE;
  int endValue = 0;
  int bestIndex = NO_MOVE;
  int bestScore = 0;
  int bestPips = 0;
};

// The hand slot to play, or NO_MOVE; sets g_puterArm.
int ChooseMove(const int* hand);
// The slot to down with when the line is empty; sets g_puterArm to 1.
int ChooseDown(const int* hand);
// The first slot whose domino shows `value`, or 21.
int FindMatch(int value, const int* hand);
// Finds the arm's candidate among the hand dominoes that show `openEnd`; `otherEnds` is what the
// three other arms add to the count of open ends.
void RateArm(ArmRating& rating, int openEnd, const int* hand, int otherEnds);
