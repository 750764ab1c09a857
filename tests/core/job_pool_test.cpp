#include "platform/core/job_pool.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <new>
#include <thread>
#include <vector>

namespace {

// Runs of every size back to back, as a frame makes them (workers still looking for work
// when the next is posted), after a last run (the workers asleep at once) and after a pause
// long enough for the workers to sleep.
TEST(JobPoolTest, RunsEveryJobOnceWhateverItsSize) {
  core::JobPool pool;
  for (int threads : {1, 4, 2, 7, 1}) {
    ASSERT_TRUE(pool.Resize(threads));
    EXPECT_EQ(pool.Threads(), threads);
    for (int round = 0; round < 300; ++round) {
      if (round % 100 == 99) std::this_thread::sleep_for(std::chrono::milliseconds(2));
      const int jobs = std::array{0, 1, 3, 50, 2, 17}[static_cast<std::size_t>(round % 6)];
      std::vector<std::atomic<int>> runs(static_cast<std::size_t>(jobs));
      const auto job = [&](int i) { ++runs[static_cast<std::size_t>(i)]; };
      if (round % 3 == 2)
        pool.RunLast(jobs, job);  // the workers then sleep at once
      else
        pool.Run(jobs, job);
      for (const std::atomic<int>& count : runs) ASSERT_EQ(count.load(), 1) << round;
    }
  }
}

// A job that throws: Run hands out nothing more, throws it once every call under way has
// returned (so none still runs), and the pool runs the next jobs as before.
TEST(JobPoolTest, AJobThatThrowsStopsTheRunAndReachesTheCaller) {
  core::JobPool pool;
  ASSERT_TRUE(pool.Resize(4));
  for (int failing : {0, 17, 49}) {
    std::atomic<int> running{0}, ran{0};
    EXPECT_THROW(pool.Run(50,
                          [&](int i) {
                            ++running;
                            ++ran;
                            if (i == failing) {
                              --running;
                              throw std::bad_alloc();
                            }
                            --running;
                          }),
                 std::bad_alloc);
    EXPECT_EQ(running.load(), 0);
    EXPECT_GE(ran.load(), 1);
    std::atomic<int> after{0};
    pool.Run(50, [&](int) { ++after; });
    EXPECT_EQ(after.load(), 50);
  }
}

}  // namespace
