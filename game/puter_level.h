#pragma once
// Which Puter plays: the classic one (the default), the easy one or the strong one, and the one
// place where
// Puter's play is chosen. The level changes only which domino and arm are chosen; drawing,
// passing and playing go the classic way.
#include <functional>
#include <string_view>

#include "game/fair_view.h"

constexpr int PUTER_CLASSIC = 0;
constexpr int PUTER_STRONG = 1;
constexpr int PUTER_EASY = 2;

// The level in play; the classic Puter unless the settings say "strong".
extern int g_puterLevel;

// "easy" and "strong" give those levels; anything else, or nothing, the classic Puter.
int PuterLevelFromText(std::string_view text);
const char* PuterLevelText(int level);

// A side that plays the strong way: what it has seen of the other side, and its choice.
class StrongPlayer {
 public:
  // The play for `side` from its fair view; no domino when nothing fits.
  SimMove Decide(Side side);
  PublicRecord& record() { return seen; }

 private:
  PublicRecord seen;
};

// The strong player behind Puter.
StrongPlayer& PuterStrongPlayer();

// Puter's choice as ChooseMove gives it: the slot of g_puterHand to play or NO_MOVE, with the arm
// in g_puterArm.
int ChoosePuterMove();
// The same from the strong player, whatever the level.
int ChooseStrongPuterMove();

// Tools and tests may put another chooser in Puter's place.
using PuterChooser = std::function<int()>;
PuterChooser& PuterChooserSlot();
// The slot of the hand that holds the domino; NO_MOVE when none does.
int SlotOf(const int* hand, int domino);
