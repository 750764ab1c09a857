#pragma once
// The match tool's games shared among forked workers (the game state is process-wide, so one
// process plays one game at a time), and the report of a match.
#include <unistd.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct GameResult {
  int winner = -1;  // 0: side a, 1: side b; -1: the game has no result
  int score[2] = {};
  int hands = 0;
  std::vector<std::uint32_t> micros[2];  // time of each decision with a choice, by side
};

using PlayOne = std::function<GameResult(int index)>;
// How a worker process is started: fork(2) unless a test says otherwise.
using ForkProcess = pid_t (*)();

// Games 0..games-1, each played by `play` in one of `jobs` worker processes; the results come
// back in the order of the games, the same whatever the number of jobs. False, with `error`
// saying why, when a worker cannot be started or fails, or a game comes back without a result:
// a match with a game missing would count wrong.
bool PlayAll(int games, int jobs, const PlayOne& play, std::vector<GameResult>& results,
             std::string& error, ForkProcess fork = ::fork);

// Games won by each side with a 95% interval, points per hand, and the time per decision.
void Report(const std::vector<GameResult>& results, const char* a, const char* b,
            std::uint64_t seed);
