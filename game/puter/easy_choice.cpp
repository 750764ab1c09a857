/*
 * One pass over the hand keeps the heaviest domino that fits and its arm; g_puterArm is written
 * only when a play is found.
 */
#include "game/puter/easy_choice.h"

#include <initializer_list>

int ChooseEasyMove(const int* hand) {
  const bool down = Arm(1)[0].domino == 0;
  int best = NO_MOVE;
  int bestArm = 0;
  for (int k = 0; k < HAND_SLOTS; ++k) {
    const int d = hand[k];
    if (d == 0) continue;
    // Arm 1 is preset for the down, so the open ends are not read then.
    int arm = down ? 1 : 0;
    for (int candidate : {1, 3, 2, 4}) {
      if (arm == 0 && Shows(d, g_openEnd[candidate - 1])) arm = candidate;
    }
    if (arm == 0) continue;
    // Ties go to the earlier slot.
    if (best == NO_MOVE ||
        g_pipLow[d] + g_pipHigh[d] > g_pipLow[hand[best]] + g_pipHigh[hand[best]]) {
      best = k;
      bestArm = arm;
    }
  }
  if (best != NO_MOVE) g_puterArm = bestArm;
  return best;
}
