#pragma once
// Scoring by fives. The rules of the count are here once, for the game, the classic Puter's
// choice and the strong Puter's simulation (game/puter/hand_sim.h), each on its own form of the
// line.

// What one open end adds to the count: a double lying across the end counts both halves.
inline int EndPoints(int value, bool acrossADouble) {
  return acrossADouble ? 2 * value : value;
}
// What a count of the open ends scores: the count when it is a positive multiple of 5, else 0.
inline int FivesScored(int count) {
  return count > 0 && count % 5 == 0 ? count : 0;
}

// The count of the open ends of the game's line, scored (FivesScored).
int CountOpenEnds();

// Passes in a row, with no play between them, that block a hand.
constexpr int PASSES_THAT_BLOCK = 2;

// What each of two sides scores when a hand ends with these pips left in their hands: the side
// with fewer pips, each rounded (RoundToFive), scores the other's; a tie scores nothing.
struct HandEndScore {
  int points[2] = {};
};
HandEndScore ScoreHandEnd(int pips0, int pips1);

// A hand's remaining pips rounded to a multiple of 5: below 3 is 0, remainders 1 and 2 round
// down, 3 and 4 round up.
int RoundToFive(int count);

// Lower plus higher value of every domino of a hand, up to its first empty slot.
int HandPips(const int* hand);
