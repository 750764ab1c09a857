// The match tool's workers: every result counts once, and a match with a worker or a game
// missing fails with a message instead of counting it as side a's.
#include "tools/match_jobs.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>

namespace {

GameResult WonBy(int index) {
  GameResult r;
  r.winner = index % 3 == 0 ? 1 : 0;
  r.score[r.winner] = 250;
  r.hands = index + 1;
  r.micros[0] = {static_cast<std::uint32_t>(index)};
  return r;
}

TEST(MatchJobsTest, EveryGameComesBackInItsPlaceWhateverTheJobs) {
  for (int jobs : {1, 3}) {
    std::vector<GameResult> results;
    std::string error;
    ASSERT_TRUE(PlayAll(7, jobs, WonBy, results, error)) << error;
    ASSERT_EQ(results.size(), 7u);
    for (int i = 0; i < 7; ++i) {
      EXPECT_EQ(results[i].winner, WonBy(i).winner) << i;
      EXPECT_EQ(results[i].hands, i + 1) << i;
      EXPECT_EQ(results[i].micros[0], WonBy(i).micros[0]) << i;
    }
  }
}

int forksLeft = 0;
pid_t ForkUntilNoneLeft() {
  if (forksLeft-- > 0) return ::fork();
  errno = EAGAIN;
  return -1;
}

struct FailureCase {
  const char* name;
  int forks;  // forks that succeed before one fails
  PlayOne play;
  const char* message;
};

TEST(MatchJobsTest, AMatchWithAWorkerOrAResultMissingFails) {
  const FailureCase cases[] = {
      {"a fork fails", 2, WonBy, "cannot start worker 2"},
      {"a worker exits", 9,
       [](int index) {
         if (index == 4) ::_exit(2);
         return WonBy(index);
       },
       "failed (status 2)"},
      {"a game ends without a winner", 9,
       [](int index) { return index == 5 ? GameResult{} : WonBy(index); }, "game 5 has no result"},
  };
  for (const FailureCase& c : cases) {
    forksLeft = c.forks;
    std::vector<GameResult> results;
    std::string error;
    EXPECT_FALSE(PlayAll(8, 4, c.play, results, error, ForkUntilNoneLeft)) << c.name;
    EXPECT_NE(error.find(c.message), std::string::npos) << c.name << ": " << error;
  }
}

}  // namespace
