#pragma once
// The strong Puter's choice: it deals the unseen dominoes many times over in ways that agree
// with what it knows (the other hand's count and the values it cannot hold, the pile's count),
// plays each legal move out to the end of the hand in every deal with both sides following the
// classic Puter's rule, and keeps the move that gains most on the other side, a won game counting
// beyond its points. Its deals are seeded from the view, so a view always gives the same move.
#include <cstdint>

#include "game/puter/fair_view.h"

struct SearchBudget {
  int deals = 320;         // deals of the unseen dominoes per decision
  int maxPlayouts = 8000;  // fewer deals when there are many moves
};

// What a won (or lost) game is worth beyond the points of the hand.
constexpr int GAME_WIN_VALUE = 150;

// The play to make, or no domino when nothing fits.
SimMove ChooseStrong(const FairView& view, const SearchBudget& budget = {});

// A hash of everything in the view, for seeding its deals.
std::uint64_t HashView(const FairView& view);
