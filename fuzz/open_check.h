#pragma once
// The check an opened file must pass, shared by the fuzzer and the corpus replay: a file is
// refused, or it gives a consistent game that the auto player can play to its end.
#include <string>
#include <string_view>
#include <vector>

struct OpenOutcome {
  bool accepted = false;
  int actions = 0;     // the player's actions until the game ended
  std::string broken;  // empty while every check holds
  // The bone pile of the opened hand and of each hand dealt after it, one byte an entry.
  std::vector<std::string> deals;
};

// Play on is bounded: a real game ends in a few hundred actions.
constexpr int OPEN_CHECK_MAX_ACTIONS = 5000;

// Decodes, checks that the game is one play could have left, restores it on a recording table and
// plays on, from a fresh game state with a fake clock and seeded shuffles, so the outcome depends
// on the bytes alone.
OpenOutcome CheckOpen(std::string_view bytes);
