/*
 * Takes the player's turn through the game's own clicks: downs the first slot, else tries fitting
 * dominoes arm by arm, else draws.
 */
#include "game/puter/auto_player.h"

void AutoPlayerActs(CGameFrame& game) {
  if (Arm(1)[0].domino == 0) {
    game.OnDominoClicked(g_playerSlot[0]);
    return;
  }
  for (int k = 0; k < HAND_SLOTS && g_playerHand[k] != 0; ++k) {
    const int d = g_playerHand[k];
    for (int arm : {1, 3, 2, 4}) {
      if (!Shows(d, g_openEnd[arm - 1])) continue;
      game.OnDominoClicked(g_playerSlot[k]);
      game.OnDominoClicked(g_armEnd[arm - 1]);
      // A changed slot or a lost turn shows that the click took.
      if (g_playerHand[k] != d || g_playerTurn == 0) return;  // played
    }
  }
  game.OnDrawDomino();
}
