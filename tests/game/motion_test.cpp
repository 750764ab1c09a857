/*
 * Drives MoveDomino on one domino and WaitMilliseconds on a fake tick clock, then reads what the
 * recording table and the clock noted. SetUp lays the domino in one of Puter's slots, fills in the
 * target record and clears the events, so the events that follow belong to the move under test.
 * Tests that need a second move call SetUp again, because the first move leaves the domino at its
 * target.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/testing/dominoes.h"
#include "game/testing/recording_table.h"

namespace {

class MotionTest : public ::testing::Test, public GameFixture {
 protected:
  void SetUp() override {
    g_soundOn = 0;
    table.BuildTableScene();
    game.PlaceDomino(domino, g_puterSlot[3], 0);  // Puter's, face down at x = -9.4
    record.domino = domino;
    record.position = C3dTriple(4.0, 0.0, 19.0);
    record.angle = 90.0;
    table.ClearEvents();
  }
  // Positions the domino was shown at while lifted, between the lift and the landing.
  std::vector<C3dTriple> GlidePositions() const {
    std::vector<C3dTriple> out;
    for (const TableEvent& e : table.Events(TableEvent::SetPosition)) {
      // The exact comparison drops the landing, which ends at TABLE_Z.
      if (e.position.z == LIFTED_Z) out.push_back(e.position);
    }
    return out;
  }
  int domino = 20;
  PlacedDomino record;
};

TEST_F(MotionTest, GlideStepsDependOnlyOnTheSpeed) {
  struct Case {
    double step;
    size_t glideSteps;
  };
  // A step is the fraction of the way covered: 0.25 passes through 0.25, 0.5 and 0.75, so three
  // positions lie between lift and arrival.
  for (Case c : {Case{1.0, 0}, Case{0.5, 1}, Case{0.25, 3}}) {
    SetUp();
    g_moveStep = c.step;
    game.MoveDomino(domino, record, 1);
    // The lift, the glide steps, then the arrival above the target.
    auto lifted = GlidePositions();
    ASSERT_EQ(lifted.size(), c.glideSteps + 2) << c.step;
    EXPECT_EQ(lifted.front().x, g_puterSlot[3].x);
    EXPECT_EQ(lifted.back().x, 4.0f);
    if (c.glideSteps == 1) {
      EXPECT_FLOAT_EQ(lifted[1].x, (g_puterSlot[3].x + 4.0f) / 2);
    }
  }
  // At 0.1 floating-point error gives nine or ten steps.
  SetUp();
  // SetUp does not touch g_moveStep, so it can be set after it.
  g_moveStep = 0.1;
  game.MoveDomino(domino, record, 1);
  size_t steps = GlidePositions().size() - 2;
  EXPECT_TRUE(steps == 9 || steps == 10) << steps;
}

TEST_F(MotionTest, PutersDominoTurnsFaceUpAndLandsTurned) {
  g_moveStep = 1.0;
  game.MoveDomino(domino, record, 1);
  EXPECT_TRUE(table.FaceUp(domino));
  EXPECT_EQ(table.ZAngle(domino), 90.0);
  C3dTriple p = table.GetDominoPosition(domino);
  EXPECT_EQ(p.x, 4.0f);
  EXPECT_EQ(p.z, TABLE_Z);
  // Lift pause, then the pause before the drop.
  EXPECT_EQ(clock.sleeps, (std::vector<std::uint32_t>{400, 400}));
}

TEST_F(MotionTest, ASelectedDominoStartsGlidingAtOnce) {
  g_moveStep = 1.0;
  // The domino already hangs at LIFTED_Z, so the lift and its pause drop out, leaving one sleep
  // instead of two.
  table.SetDominoPosition(domino, g_puterSlot[3].x, g_puterSlot[3].y, LIFTED_Z);
  game.MoveDomino(domino, record, 0);
  EXPECT_EQ(clock.sleeps, std::vector<std::uint32_t>{400});  // only before the drop
  EXPECT_EQ(table.Count(TableEvent::Transform), 1);          // no half turn, only the angle
}

TEST_F(MotionTest, SevenDrawsShortenThePauseAndMoveTheClick) {
  g_moveStep = 1.0;
  g_soundOn = 1;
  g_drawCount = 6;
  game.MoveDomino(domino, record, 0);
  // Sound first, then the render, while fewer than seven dominoes were drawn.
  ASSERT_GE(table.events.size(), 2u);
  EXPECT_EQ(table.events[table.events.size() - 2].kind, TableEvent::Sound);
  EXPECT_EQ(table.events.back().kind, TableEvent::Render);
  EXPECT_EQ(clock.sleeps.back(), 400u);

  // SetUp turns the sound off again and clears the events, but not the recorded sleeps, which is
  // why only the last sleep is read.
  SetUp();
  g_soundOn = 1;
  g_drawCount = 7;
  game.MoveDomino(domino, record, 0);
  EXPECT_EQ(table.events[table.events.size() - 2].kind, TableEvent::Render);
  EXPECT_EQ(table.events.back().kind, TableEvent::Sound);
  EXPECT_EQ(clock.sleeps.back(), 200u);
}

TEST_F(MotionTest, AStraightDropMakesNoGlideSteps) {
  g_moveStep = 0.5;
  record.position = C3dTriple(g_puterSlot[3].x, 0.0, 19.0);
  game.MoveDomino(domino, record, 0);
  EXPECT_EQ(GlidePositions().size(), 2u);
}

TEST(WaitMilliseconds, WaitsOnTheTickClockAndNeverPastItsLimit) {
  struct Case {
    std::uint32_t start, ms;
    std::uint64_t expectedSleep;
  };
  // 0xFFFFFF00 + 0x100 wraps to 0 in 32 bits and is expected not to wait; one millisecond less
  // ends at 0xFFFFFFFF and waits all 255.
  const Case cases[] = {
      {1000, 0, 0}, {1000, 250, 250}, {0xFFFFFF00u, 0x100u, 0}, {0xFFFFFF00u, 0xFFu, 0xFF}};
  for (const Case& c : cases) {
    core::FakeClock clock(c.start);
    core::ScopedTickSource install(&clock);
    WaitMilliseconds(c.ms);
    EXPECT_EQ(clock.Slept(), c.expectedSleep) << c.start << " + " << c.ms;
  }
}

}  // namespace
