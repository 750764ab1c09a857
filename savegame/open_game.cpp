#include "savegame/open_game.h"

#include "game/rules/layout.h"
#include "platform/core/game_text.h"

namespace {

// Lays record i of an arm out again as playing it gave it: ends, open ends and click targets.
void LayOutAgain(CGameFrame& game, int arm, int i) {
  PlacedDomino& r = Arm(arm)[i];
  game.PlaceDomino(r.domino, g_playerSlot[HAND_SLOTS - 1], 1);
  if (arm != 1 || i != 0) {
    game.LayOutAndShow(arm, r);
    return;
  }
  // The down, or the spinner once there is one.
  game.ShowLaidOut(1, r);
  g_openEnd[2] = r.nearEnd;
  g_openEnd[0] = r.farEnd;
  g_armEnd[0] = g_armEnd[2] = r.position;
  if (g_spinnerState == 3) {
    g_openEnd[1] = g_openEnd[3] = r.nearEnd;
    g_armEnd[1] = g_armEnd[3] = r.position;
  }
}

}  // namespace

void RestoreGame(CGameFrame& game, const SaveGameRecord& record) {
  TableOperations& table = game.Table();
  ResetArmLayout();
  ClearLineAndHands();
  for (int a = 1; a <= ARM_COUNT; ++a) {
    for (int i = 0; i < ARM_RECORDS; ++i) {
      const SaveGameRecord::Entry& e = record.arms[a - 1][i];
      Arm(a)[i].domino = e.domino;
      Arm(a)[i].nearEnd = e.nearEnd;
      Arm(a)[i].farEnd = e.farEnd;
    }
  }
  table.BuildTableScene();
  table.RenderTable();

  for (int k = 0; k < HAND_SLOTS; ++k) {
    g_puterHand[k] = record.puterHand[k];
    if (g_puterHand[k] != 0) game.PlaceDomino(g_puterHand[k], g_puterSlot[k], 0);
    g_playerHand[k] = record.playerHand[k];
    if (g_playerHand[k] != 0) game.PlaceDomino(g_playerHand[k], g_playerSlot[k], 1);
  }

  for (int i = 0; i < BONE_PILE_ENTRIES; ++i) g_bonePile[i] = record.bonePile[i];
  g_puterScore = record.puterScore;
  g_playerScore = record.playerScore;
  g_puterDownsNext = record.puterDownsNext;
  g_passCount = record.passCount;
  for (int& end : g_openEnd) end = END_CLOSED;
  g_spinnerState = record.spinnerState;
  g_bonePileNext = record.bonePileNext;

  // Row by row, so every arm is laid out from its first record outwards.
  for (int i = 0; i < ARM_RECORDS; ++i) {
    for (int arm : {1, 3, 2, 4}) {
      if (Arm(arm)[i].domino != 0) LayOutAgain(game, arm, i);
    }
  }

  g_playerTurn = 1;
  game.ShowStatus(GameText::tr("Status: Game opened"), 0);
  table.RenderTable();
  g_drawCount = 0;
  g_selectedDomino = NO_SELECTION;
  game.GameOpened();
}
