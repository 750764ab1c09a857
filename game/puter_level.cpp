/*
 * Picks the domino Puter plays: a chooser set in the slot goes first, otherwise the level selects
 * the easy, classic or strong way.
 */
#include "game/puter_level.h"

#include "game/easy_choice.h"
#include "game/puter_choice.h"
#include "game/strong_search.h"

int g_puterLevel = PUTER_CLASSIC;

int PuterLevelFromText(std::string_view text) {
  if (text == "easy") return PUTER_EASY;
  return text == "strong" ? PUTER_STRONG : PUTER_CLASSIC;
}

const char* PuterLevelText(int level) {
  if (level == PUTER_EASY) return "easy";
  return level == PUTER_STRONG ? "strong" : "classic";
}

SimMove StrongPlayer::Decide(Side side) {
  const FairView view = seen.Observe(side);
  const SimMove move = ChooseStrong(view);
  // Told after the search even when nothing fits, so the record also gets a move whose domino is
  // 0.
  seen.Chose(move);
  return move;
}

StrongPlayer& PuterStrongPlayer() {
  static StrongPlayer player;
  return player;
}

PuterChooser& PuterChooserSlot() {
  static PuterChooser chooser;
  return chooser;
}

int SlotOf(const int* hand, int domino) {
  for (int k = 0; k < HAND_SLOTS; ++k) {
    // Empty slots hold 0, so without the first test a search for 0 would return an empty slot.
    if (domino != 0 && hand[k] == domino) return k;
  }
  return NO_MOVE;
}

int ChoosePuterMove() {
  if (PuterChooserSlot()) return PuterChooserSlot()();
  if (g_puterLevel == PUTER_EASY) return ChooseEasyMove(g_puterHand);
  if (g_puterLevel != PUTER_STRONG) return ChooseMove(g_puterHand);
  return ChooseStrongPuterMove();
}

int ChooseStrongPuterMove() {
  const SimMove move = PuterStrongPlayer().Decide(Side::PUTER);
  // Returning here leaves g_puterArm as it was.
  if (move.domino == 0) return NO_MOVE;
  g_puterArm = move.arm;
  return SlotOf(g_puterHand, move.domino);
}
