#include "game/testing/arranged_game.h"

#include "game/rules/state.h"

void ArrangeGame(int playerHeld, int puterHeld, int pileLeft) {
  ResetGameState();
  FillPipTables();
  g_bonePileNext = BONE_PILE_ENTRIES - pileLeft;
  Arm(1)[0] = {2, 0, 1, {}, 0};
  int next = 1;
  auto take = [&] {
    if (next == 2) ++next;
    return next++;
  };
  // The pile as a deal and draws give it: Puter downed from its first entry and holds the rest of
  // its seven, the player its seven, and each side's draws follow in the pile's order.
  g_bonePile[1] = 2;
  int drawn = FIRST_PILE_DRAW;
  for (int k = 0; k < playerHeld; ++k) {
    g_playerHand[k] = take();
    if (k < 7 || drawn < BONE_PILE_ENTRIES)
      g_bonePile[k < 7 ? 2 + 2 * k : drawn++] = g_playerHand[k];
  }
  for (int k = 0; k < puterHeld; ++k) {
    g_puterHand[k] = take();
    if (k < 6 || drawn < BONE_PILE_ENTRIES)
      g_bonePile[k < 6 ? 3 + 2 * k : drawn++] = g_puterHand[k];
  }
  for (int i = 1; i < BONE_PILE_ENTRIES; ++i) {
    if (g_bonePile[i] == 0 && next <= DOMINO_COUNT) g_bonePile[i] = take();
  }
}
