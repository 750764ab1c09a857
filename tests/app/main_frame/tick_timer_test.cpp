// The restore repaint's timer runs on the game's tick clock: a fake clock decides when it
// fires, to the millisecond, however much real time passes.
#include "app/tick_timer.h"

#include <gtest/gtest.h>

#include <QTest>

#include "platform/core/clock.h"

namespace {

TEST(TickTimer, FiresEachTimeAPeriodHasPassedOnTheTickClock) {
  // Started just before the tick count wraps, so the second period ends after the wrap.
  constexpr std::uint32_t START = 0xFFFFFFFFu - 1500;
  core::FakeClock clock(START);
  core::ScopedTickSource source(&clock);
  int fired = 0;
  TickTimer timer([&] { ++fired; });
  timer.Start(1000);

  struct Case {
    std::uint32_t advance;
    int fired;
  };
  // A late look, 2.5 s after the last timeout, fires once; the next comes a period later.
  const Case cases[] = {{0, 0}, {999, 0}, {1, 1}, {1, 1}, {998, 1}, {1, 2}, {2500, 3}, {999, 3}};
  for (const Case& c : cases) {
    clock.Advance(c.advance);
    timer.Look();
    EXPECT_EQ(fired, c.fired) << "at " << clock.Now() - START;
  }

  // Started again, it counts from now.
  timer.Start(1000);
  clock.Advance(999);
  timer.Look();
  EXPECT_EQ(fired, 3);
  clock.Advance(1);
  timer.Look();
  EXPECT_EQ(fired, 4);
}

TEST(TickTimer, RunningItLooksByItselfUntilStopped) {
  core::FakeClock clock;
  core::ScopedTickSource source(&clock);
  int fired = 0;
  TickTimer* self = nullptr;
  TickTimer timer([&] {
    // The restore repaint stops its timer from the timeout.
    if (++fired == 2) self->Stop();
  });
  self = &timer;
  timer.Start(10);
  EXPECT_TRUE(timer.IsActive());
  clock.Advance(10);
  ASSERT_TRUE(QTest::qWaitFor([&] { return fired == 1; }, 5000));
  clock.Advance(10);
  ASSERT_TRUE(QTest::qWaitFor([&] { return fired == 2; }, 5000));
  EXPECT_FALSE(timer.IsActive());
}

}  // namespace
