// A new game, a new hand, the shuffle and the deal.
#include <cstdlib>
#include <ctime>

#include "game/rules/game_frame.h"
#include "game/rules/layout.h"
#include "platform/core/game_text.h"

namespace {

unsigned TimeNow() {
  return static_cast<unsigned>(std::time(nullptr));
}

ShuffleSeedSource seedSource = TimeNow;

}  // namespace

ShuffleSeedSource SetShuffleSeedSource(ShuffleSeedSource source) {
  ShuffleSeedSource previous = seedSource;
  seedSource = source != nullptr ? source : TimeNow;
  return previous;
}

void CGameFrame::ShuffleAndDeal() {
  PlaySound(WAVE_SHUFFLE);
  for (int& entry : g_bonePile) entry = 0;
  std::srand(seedSource());
  for (int i = 1; i <= DOMINO_COUNT; ++i) {
    // Draw again until the number is in no other entry.
    for (;;) {
      g_bonePile[i] = std::rand() % DOMINO_COUNT + 1;
      bool repeated = false;
      for (int k = 0; k < BONE_PILE_ENTRIES; ++k)
        repeated = repeated || (k != i && g_bonePile[k] == g_bonePile[i]);
      if (!repeated) break;
    }
  }
  for (int k = 0; k < 7; ++k) {
    g_puterHand[k] = g_bonePile[2 * k + 1];
    g_playerHand[k] = g_bonePile[2 * k + 2];
  }
  g_bonePileNext = FIRST_PILE_DRAW;
}

void CGameFrame::NewHand() {
  g_gameMode = 2;
  table.BuildTableScene();
  table.RenderTable();
  ClearLineAndHands();

  ShuffleAndDeal();

  ResetArmLayout();
  g_spinnerState = 0;
  g_passCount = 0;
  for (int& end : g_openEnd) end = END_CLOSED;

  for (int k = 0; k < 7; ++k) {
    PlaceDomino(g_puterHand[k], g_puterSlot[k], 0);
    PlaceDomino(g_playerHand[k], g_playerSlot[k], 1);
  }
  WaitMilliseconds(1500);
  table.RenderTable();
  g_drawCount = 0;
  Tell({PlayEvent::DEALT});

  if (g_puterDownsNext == 0) {
    ShowStatus(GameText::tr("Status: Player's down"), 0);
    g_puterDownsNext = 1;
    g_playerTurn = 1;
  } else {
    ShowStatus(GameText::tr("Status: Puter downs"), 0);
    g_puterDownsNext = 0;
    PuterTurn();
  }
  // Nothing is lifted on either branch: the player's first selection must not try to lower a
  // domino of the last hand.
  g_selectedDomino = NO_SELECTION;
}

void CGameFrame::OnNewGame() {
  g_playerScore = g_puterScore = 0;
  ShowStatus(GameText::tr("Status: Shuffling..."), 0);
  g_puterDownsNext = 0;
  Puter().NewGame();
  NewHand();
}
