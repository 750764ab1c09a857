/*
 * Turns a level's name into a number and the number into a Puter whose Move gives a hand slot or
 * NO_MOVE. The classic and easy ones pass the hand straight to a choosing function; the strong one
 * searches from its record's view.
 */
#include "game/puter/puter_level.h"

#include "game/puter/easy_choice.h"
#include "game/puter/puter_choice.h"
#include "game/puter/strong_search.h"

namespace {

class ClassicPuter : public PuterPlayer {
 public:
  int Move() override { return ChooseMove(g_puterHand); }
};

class EasyPuter : public PuterPlayer {
 public:
  int Move() override { return ChooseEasyMove(g_puterHand); }
};

}  // namespace

int PuterLevelFromText(std::string_view text) {
  if (text == "easy") return PUTER_EASY;
  return text == "strong" ? PUTER_STRONG : PUTER_CLASSIC;
}

const char* PuterLevelText(int level) {
  if (level == PUTER_EASY) return "easy";
  return level == PUTER_STRONG ? "strong" : "classic";
}

std::unique_ptr<PuterPlayer> MakePuterPlayer(int level) {
  if (level == PUTER_EASY) return std::make_unique<EasyPuter>();
  if (level == PUTER_STRONG) return std::make_unique<StrongPuter>();
  return std::make_unique<ClassicPuter>();
}

int StrongPuter::Move() {
  const SimMove move = ChooseStrong(seen.Observe());
  // No legal play: g_puterArm is left alone.
  if (move.domino == 0) return NO_MOVE;
  g_puterArm = move.arm;
  return SlotOf(g_puterHand, move.domino);
}

int SlotOf(const int* hand, int domino) {
  for (int k = 0; k < HAND_SLOTS; ++k) {
    // Empty slots hold 0, so without the first test a search for domino 0 would return one of
    // them.
    if (domino != 0 && hand[k] == domino) return k;
  }
  return NO_MOVE;
}
