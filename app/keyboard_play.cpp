/*
 * Derives the keyboard focus afresh on each call from two remembered indices and the game's global
 * state. Hand and line can shrink between keys, so the indices are clamped when read.
 */
#include "app/keyboard_play.h"

#include <algorithm>
#include <vector>

#include "game/rules/playable.h"

int LiftedSlot() {
  if (g_selectedDomino == NO_SELECTION) return -1;
  // The scan ends at the first empty slot, so the hand must be filled from slot 0 without gaps.
  for (int k = 0; k < HAND_SLOTS && g_playerHand[k] != 0; ++k) {
    if (g_playerHand[k] == g_selectedDomino) return k;
  }
  return -1;
}

KeyboardPlay::Target KeyboardPlay::Focused() const {
  if (LiftedSlot() >= 0) {
    const std::vector<int> arms = OpenArms();
    // The target holds the arm itself, not its place in the list; with no open end the focus falls
    // back to the hand.
    if (!arms.empty()) return {Kind::END, arms[std::clamp<int>(endIndex, 0, arms.size() - 1)]};
  }
  const int n = HandCount(g_playerHand);
  if (n == 0) return {};
  return {Kind::HAND, std::clamp(handSlot, 0, n - 1)};
}

bool KeyboardPlay::MarkPlace(PlacedDomino& place) const {
  const Target target = Focused();
  switch (target.kind) {
    case Kind::HAND:
      place = PlacedDomino{};
      place.domino = g_playerHand[target.index];
      place.position = g_playerSlot[target.index];
      place.position.z = TABLE_Z;
      return true;
    case Kind::END:
      place = LandingOn(target.index, g_selectedDomino);
      return true;
    case Kind::NONE:
      break;
  }
  return false;
}

bool KeyboardPlay::Move(int step) {
  const Target before = Focused();
  if (!active) {
    active = true;
    return before.kind != Kind::NONE;
  }
  if (before.kind == Kind::END) {
    const int count = static_cast<int>(OpenArms().size());
    const int at = std::clamp(endIndex, 0, count - 1);
    // Adding count keeps a backward step in range: from 0 of 3 ends, -1 becomes 2.
    endIndex = ((at + step) % count + count) % count;
  } else if (before.kind == Kind::HAND) {
    handSlot = std::clamp(before.index + step, 0, HandCount(g_playerHand) - 1);
  }
  return !(Focused() == before);
}
