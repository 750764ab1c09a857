#pragma once
// Scoring by fives.

// The sum of the open ends when it is a positive multiple of 5, else 0.
int CountOpenEnds();

// A hand's remaining pips rounded to a multiple of 5: below 3 is 0, remainders 1 and 2 round
// down, 3 and 4 round up.
int RoundToFive(int count);

// Lower plus higher value of every domino of a hand, up to its first empty slot.
int HandPips(const int* hand);
