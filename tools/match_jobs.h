#pragma once
// The match tool's games shared among forked workers (the game state is process-wide, so one
// process plays one game at a time), and the report of a match.
#include <cstdint>
#include <functional>
#include <vector>

struct GameResult {
  int winner = 0;  // 0: side a, 1: side b
  int score[2] = {};
  int hands = 0;
  std::vector<std::uint32_t> micros[2];  // time of each decision with a choice, by side
};

using PlayOne = std::function<GameResult(int index)>;

// Games 0..games-1, each played by `play` in one of `jobs` worker processes; the results come
// back in the order of the games, the same whatever the number of jobs.
std::vector<GameResult> PlayAll(int games, int jobs, const PlayOne& play);

// Games won by each side with a 95% interval, points per hand, and the time per decision.
void Report(const std::vector<GameResult>& results, const char* a, const char* b,
            std::uint64_t seed);
