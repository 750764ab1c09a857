#include "platform/core/clock.h"

#include <gtest/gtest.h>

namespace {

TEST(Clock, AFakeSourceReplacesTheSystemClockAndWraps) {
  core::FakeClock fake(0xFFFFFFF0u);
  {
    core::ScopedTickSource install(&fake);
    EXPECT_EQ(core::GetTickCount(), 0xFFFFFFF0u);
    core::SleepBetweenTicks(0x20);
    EXPECT_EQ(core::GetTickCount(), 0x10u);  // wrapped
    EXPECT_EQ(fake.Slept(), 0x20u);
  }
  // The system clock is back: it does not move with the fake any more.
  fake.Advance(1000);
  EXPECT_NE(core::GetTickCount(), fake.Now());
}

}  // namespace
