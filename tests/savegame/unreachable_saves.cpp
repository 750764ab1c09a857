/*
 * Turns a good save into a bad one by changing one fact about how the game came about. Each
 * function takes the save's bytes by value, looks at the rules' globals to see whether its change
 * fits this moment, and returns the altered bytes, or an empty string when it does not fit. The
 * save passed in must therefore have been made from the state those globals hold now. The table at
 * the end ties each change to a file name and a reason.
 */
#include "tests/savegame/unreachable_saves.h"

#include <algorithm>
#include <utility>

#include "game/rules/state.h"
#include "savegame/save_game_record.h"

namespace {

// Byte offsets in the save. The two hands lie interleaved from HANDS, Puter's slot first: slot 3
// of Puter is byte 336 + 6 = 342 and slot 3 of the player is byte 343.
constexpr std::size_t HANDS = 336, PILE = 378, PUTER_DOWNS_NEXT = 409, PASS_COUNT = 410;
constexpr std::size_t SPINNER_STATE = 411;

std::size_t PuterSlot(int k) {
  return HANDS + 2 * static_cast<std::size_t>(k);
}
std::size_t PlayerSlot(int k) {
  return PuterSlot(k) + 1;
}

// A hand is filled from slot 0 and ends at the first 0, so the count is also the index of the
// first free slot; it is HAND_SLOTS for a full hand.
int Held(const int* hand) {
  int held = 0;
  while (held < HAND_SLOTS && hand[held] != 0) ++held;
  return held;
}

// The search starts at 1, which leaves 0 free to mean that the domino was not found.
int EntryOf(int domino) {
  for (int i = 1; i < BONE_PILE_ENTRIES; ++i) {
    if (g_bonePile[i] == domino) return i;
  }
  return 0;
}

int Laid() {
  return ArmLength(1) + ArmLength(2) + ArmLength(3) + ArmLength(4);
}

// The value is stored as one byte, so it has to fit in a char.
std::string With(std::string save, std::size_t offset, int value) {
  save[offset] = static_cast<char>(value);
  return save;
}

bool PuterCanPlay() {
  for (int k = 0; k < Held(g_puterHand); ++k) {
    for (int end : g_openEnd) {
      if (Shows(g_puterHand[k], end)) return true;
    }
  }
  return false;
}

// One domino of Puter's own deal and one of the player's, swapped between the hands.
std::string SwapDealsBetweenHands(std::string save) {
  // Entries below FIRST_PILE_DRAW were dealt and later ones drawn. Drawn dominoes are passed over,
  // and a hand that holds nothing else leaves no swap to make.
  for (int p = 0; p < Held(g_puterHand); ++p) {
    if (EntryOf(g_puterHand[p]) >= FIRST_PILE_DRAW) continue;
    for (int q = 0; q < Held(g_playerHand); ++q) {
      if (EntryOf(g_playerHand[q]) >= FIRST_PILE_DRAW) continue;
      std::swap(save[PuterSlot(p)], save[PlayerSlot(q)]);
      return save;
    }
  }
  return {};
}

std::string SwapPlayerSlots(std::string save) {
  if (Held(g_playerHand) < 2) return {};
  std::swap(save[PlayerSlot(0)], save[PlayerSlot(1)]);
  return save;
}

std::string FlipDownerWithPileLeft(std::string save) {
  if (BonePileEmpty() || Laid() == 0) return {};
  return With(save, PUTER_DOWNS_NEXT, 1 - g_puterDownsNext);
}

// With the pile drawn only the down itself tells who made it.
std::string FlipDownerOfAPlainLine(std::string save) {
  // A spinner state other than 0 is turned away, so the flip is made on a plain line only.
  if (!BonePileEmpty() || Laid() == 0 || g_spinnerState != 0) return {};
  return With(save, PUTER_DOWNS_NEXT, 1 - g_puterDownsNext);
}

std::string PuterDownedAnEmptyLine(std::string save) {
  if (Laid() != 0) return {};
  return With(save, PUTER_DOWNS_NEXT, 0);
}

std::string PassWithPileLeft(std::string save) {
  if (BonePileEmpty() || Laid() == 0) return {};
  return With(save, PASS_COUNT, 1);
}

std::string PassWhilePuterCanPlay(std::string save) {
  // The pass count must still be 0, or writing 1 could give back the save unchanged.
  if (!BonePileEmpty() || Laid() == 0 || g_passCount != 0 || !PuterCanPlay()) return {};
  return With(save, PASS_COUNT, 1);
}

// The domino the player drew last handed to Puter instead: Puter would have played it, or drawn
// again from the pile that is left.
std::string PlayersLastDrawToPuter(std::string save) {
  const int player = Held(g_playerHand), puter = Held(g_puterHand);
  if (BonePileEmpty() || player < 2 || puter == HAND_SLOTS) return {};
  const int d = g_playerHand[player - 1];
  // The domino must be the newest draw of either side. Its pile entry is then later than those
  // Puter holds, and adding it at the end keeps Puter's hand in pile order.
  if (EntryOf(d) != g_bonePileNext - 1) return {};
  // It was the last slot in use, so clearing it leaves no gap in the player's hand.
  save[PlayerSlot(player - 1)] = 0;
  save[PuterSlot(puter)] = static_cast<char>(d);
  return save;
}

// The last domino laid on an arm, drawn from the pile, taken back into Puter's hand.
std::string LaidDrawBackToPuter(std::string save) {
  const int puter = Held(g_puterHand);
  if (BonePileEmpty() || puter == HAND_SLOTS) return {};
  int lastHeld = 0;
  for (int k = 0; k < puter; ++k) lastHeld = std::max(lastHeld, EntryOf(g_puterHand[k]));
  // Not the spinner nor the first domino of arm 3, which the side arms' opening needs.
  for (int arm : {1, 3, 2, 4}) {
    const int n = ArmLength(arm), keep = arm == 1 || arm == 3 ? 1 : 0;
    if (n <= keep) continue;
    const int d = Arm(arm)[n - 1].domino, entry = EntryOf(d);
    // Only a draw later than those in Puter's hand can go into the next free slot without breaking
    // pile order: with lastHeld 20, entry 19 is passed over.
    if (entry < FIRST_PILE_DRAW || entry < lastHeld) continue;
    for (int f = 0; f < 3; ++f) save[ArmFieldOffset(n - 1, arm, f)] = 0;
    save[PuterSlot(puter)] = static_cast<char>(d);
    return save;
  }
  return {};
}

std::string PileEntryZeroUsed(std::string save) {
  return With(save, PILE, 1);
}

std::string SpinnerJustMade(std::string save) {
  // State 3 with both side arms empty is the one moment where the state byte alone can be made to
  // contradict the line.
  if (g_spinnerState != 3 || ArmLength(2) + ArmLength(4) != 0) return {};
  return With(save, SPINNER_STATE, 1);
}

std::string SideArmsNotOpened(std::string save) {
  if (g_spinnerState != 3 || ArmLength(2) + ArmLength(4) != 0) return {};
  return With(save, SPINNER_STATE, 2);
}

}  // namespace

const UnreachableSave UNREACHABLE_SAVES[] = {
    {"hand-holds-the-other-sides-deal.dom", "a hand holds a domino dealt to the other side",
     SwapDealsBetweenHands},
    {"hand-out-of-pile-order.dom", "two slots of a hand swapped", SwapPlayerSlots},
    {"downer-flipped-with-pile-left.dom", "who downs next flipped while the pile is not empty",
     FlipDownerWithPileLeft},
    {"down-by-the-other-side.dom", "the down is not a domino of the side that downed",
     FlipDownerOfAPlainLine},
    {"empty-line-after-puters-down.dom", "an empty line after Puter's down",
     PuterDownedAnEmptyLine},
    {"pass-with-pile-left.dom", "a pass while dominoes are left in the pile", PassWithPileLeft},
    {"pass-while-puter-can-play.dom", "a pass while Puter holds a domino that plays",
     PassWhilePuterCanPlay},
    {"puter-kept-a-draw-with-pile-left.dom", "Puter stopped drawing with the pile not empty",
     PlayersLastDrawToPuter},
    {"puter-kept-a-draw-it-played.dom", "Puter holds the draw it would have played",
     LaidDrawBackToPuter},
    {"pile-entry-0-used.dom", "bone-pile entry 0 is not 0", PileEntryZeroUsed},
    {"spinner-1-on-the-players-move.dom", "the spinner just made on the player's move",
     SpinnerJustMade},
    {"spinner-2-with-both-sides-laid.dom", "side arms closed with both long sides laid",
     SideArmsNotOpened},
};

// Counted from the table itself, so a new row needs no other edit here.
const int UNREACHABLE_SAVE_KINDS = sizeof UNREACHABLE_SAVES / sizeof UNREACHABLE_SAVES[0];
