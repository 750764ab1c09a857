/*
 * Sets the global game to a single down with the hands dealt in number order and the rest left in
 * the pile.
 */
#include "tests/game/arranged_game.h"

#include "game/state.h"

void ArrangeGame(int playerHeld, int puterHeld, int pileLeft) {
  ResetGameState();
  FillPipTables();
  for (int i = 1; i < BONE_PILE_ENTRIES; ++i) g_bonePile[i] = i;
  g_bonePileNext = BONE_PILE_ENTRIES - pileLeft;
  Arm(1)[0] = {2, 0, 1, {}, 0};
  int next = 1;
  auto take = [&] {
    // Domino 2 is the down, so the hands get 1, 3, 4 and so on.
    if (next == 2) ++next;
    return next++;
  };
  for (int k = 0; k < playerHeld; ++k) g_playerHand[k] = take();
  for (int k = 0; k < puterHeld; ++k) g_puterHand[k] = take();
}
