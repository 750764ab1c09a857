#include <gtest/gtest.h>

#include "game/testing/dominoes.h"
#include "game/testing/recording_table.h"

namespace {

class LineOfPlayTest : public ::testing::Test, public GameFixture {
 protected:
  void SetUp() override {
    g_moveStep = 1.0;
    g_soundOn = 0;
    // A fresh hand with every domino placed in some slot, as NewHand leaves the table.
    FreshLine();
    for (int d = 1; d <= DOMINO_COUNT; ++d) game.PlaceDomino(d, g_playerSlot[d % HAND_SLOTS], 1);
    // Both sides keep a domino that these tests never play, so no hand ends.
    g_playerHand[0] = D(0, 0);
    g_puterHand[0] = D(1, 3);
  }

  void Play(int a, int b, int arm) { ASSERT_EQ(game.PlayDomino(D(a, b), arm, 0), 1); }

  // Every laid domino's shape lies at its record's place, turned by its angle.
  void ExpectShapesMatchRecords() {
    for (int arm = 1; arm <= ARM_COUNT; ++arm) {
      for (int i = 0; i < ArmLength(arm); ++i) {
        const PlacedDomino& r = Arm(arm)[i];
        C3dTriple p = table.GetDominoPosition(r.domino);
        EXPECT_EQ(p.x, r.position.x);
        EXPECT_EQ(p.y, r.position.y);
        EXPECT_EQ(p.z, TABLE_Z);
        EXPECT_EQ(table.ZAngle(r.domino), r.angle);
        EXPECT_TRUE(table.FaceUp(r.domino));
      }
    }
  }
};

TEST_F(LineOfPlayTest, TheDownOpensArmsOneAndThree) {
  Play(2, 3, 1);
  const PlacedDomino& down = Arm(1)[0];
  EXPECT_EQ(down.nearEnd, 2);
  EXPECT_EQ(down.farEnd, 3);
  EXPECT_EQ(g_openEnd[0], 3);
  EXPECT_EQ(g_openEnd[2], 2);
  EXPECT_EQ(g_openEnd[1], END_CLOSED);
  EXPECT_EQ(g_openEnd[3], END_CLOSED);
  EXPECT_EQ(g_armEnd[0].x, 0.0f);
  EXPECT_EQ(g_armEnd[2].x, 0.0f);
  EXPECT_EQ(down.angle, 90.0);
  EXPECT_EQ(g_spinnerState, 0);
  ExpectShapesMatchRecords();
}

TEST_F(LineOfPlayTest, ADoubleDownIsTheSpinnerAtOnce) {
  Play(4, 4, 1);
  EXPECT_EQ(g_spinnerState, 1);
  EXPECT_EQ(ArmLength(1), 1);
  EXPECT_EQ(ArmLength(3), 0);
  EXPECT_EQ(g_openEnd[0], 4);
  EXPECT_EQ(g_openEnd[2], 4);
  EXPECT_EQ(Arm(1)[0].position.x, -0.5f);
  EXPECT_EQ(g_armEnd[0].x, -0.5f);
  EXPECT_EQ(g_armEnd[2].x, -0.5f);
  EXPECT_EQ(g_armCursor[0].x, 1.0f);
  ExpectShapesMatchRecords();
}

TEST_F(LineOfPlayTest, TheEndsTurnSoThatTheMatchedValueIsNear) {
  Play(2, 3, 1);
  Play(3, 6, 1);  // lower half matches: order kept, 6 open
  EXPECT_EQ(Arm(1)[1].nearEnd, 3);
  EXPECT_EQ(Arm(1)[1].farEnd, 6);
  EXPECT_EQ(g_openEnd[0], 6);
  Play(1, 2, 3);  // higher half matches: swapped, 1 open
  EXPECT_EQ(Arm(3)[0].nearEnd, 2);
  EXPECT_EQ(Arm(3)[0].farEnd, 1);
  EXPECT_EQ(g_openEnd[2], 1);
  EXPECT_EQ(g_armEnd[2].x, Arm(3)[0].position.x);
  ExpectShapesMatchRecords();
}

TEST_F(LineOfPlayTest, RefusedPlaysShowTheMessageAndChangeNothing) {
  Play(0, 3, 1);  // open ends 3 (arm 1) and 0 (arm 3)
  struct Case {
    int a, b, arm;
  };
  const Case cases[] = {{1, 2, 1}, {1, 2, 3}, {0, 0, 2}, {3, 3, 4}, {6, 6, 1}};
  for (const Case& c : cases) {
    table.ClearEvents();
    int before[ARM_COUNT] = {g_openEnd[0], g_openEnd[1], g_openEnd[2], g_openEnd[3]};
    EXPECT_EQ(game.PlayDomino(D(c.a, c.b), c.arm, 0), 0);
    EXPECT_EQ(table.Messages(), std::vector<std::string>{"That domino won't play there!"});
    EXPECT_EQ(table.Count(TableEvent::SetPosition), 0);
    for (int a = 0; a < ARM_COUNT; ++a) EXPECT_EQ(g_openEnd[a], before[a]);
  }
  EXPECT_EQ(ArmLength(1), 1);
  EXPECT_EQ(ArmLength(3), 0);
  // A blank open end takes any domino with a blank.
  EXPECT_EQ(game.PlayDomino(D(0, 6), 3, 0), 1);
}

TEST_F(LineOfPlayTest, AFirstDoubleOnArm3ResplitsTheLine) {
  Play(2, 3, 1);
  Play(3, 5, 1);
  Play(1, 2, 3);
  Play(1, 1, 3);  // the first double, at the end of arm 3
  EXPECT_EQ(g_spinnerState, 1);
  // The double is the centre; the rest of the line follows it outwards on arm 1.
  ASSERT_EQ(ArmLength(1), 4);
  EXPECT_EQ(Arm(1)[0].domino, D(1, 1));
  EXPECT_EQ(Arm(1)[1].domino, D(1, 2));
  EXPECT_EQ(Arm(1)[2].domino, D(2, 3));
  EXPECT_EQ(Arm(1)[3].domino, D(3, 5));
  EXPECT_EQ(ArmLength(3), 0);
  EXPECT_EQ(Arm(1)[0].position.x, -0.5f);
  EXPECT_EQ(Arm(1)[1].position.x, 1.0f);
  EXPECT_EQ(Arm(1)[3].position.x, 5.0f);
  EXPECT_EQ(Arm(1)[1].nearEnd, 1);
  EXPECT_EQ(Arm(1)[3].farEnd, 5);
  EXPECT_EQ(g_openEnd[0], 5);
  EXPECT_EQ(g_openEnd[2], 1);
  EXPECT_EQ(g_armEnd[2].x, -0.5f);
  EXPECT_EQ(g_armEnd[0].x, 5.0f);
  ExpectShapesMatchRecords();
}

// The walk outwards from the double copies each record it passes, empty ones too, so that the
// records after an arm's last domino hold what the rule puts there (a saved game keeps them).
TEST_F(LineOfPlayTest, AResplitCopiesTheEmptyRecordsItWalksOver) {
  Play(2, 3, 1);
  Play(3, 5, 1);
  Play(1, 2, 3);
  PlacedDomino stale;
  stale.domino = 0;
  stale.nearEnd = 4;
  stale.farEnd = 6;
  stale.position = C3dTriple(7.0, 8.0, TABLE_Z);
  stale.angle = 90.0;
  Arm(3)[2] = stale;  // left behind by an earlier hand
  Play(1, 1, 3);
  // Arm 3's walk starts just before the double, on that empty record.
  ASSERT_EQ(ArmLength(3), 0);
  const PlacedDomino& copied = Arm(3)[0];
  EXPECT_EQ(copied.nearEnd, 4);
  EXPECT_EQ(copied.farEnd, 6);
  EXPECT_EQ(copied.position.x, 7.0f);
  EXPECT_EQ(copied.position.y, 8.0f);
  EXPECT_EQ(copied.angle, 90.0);
  // The empty arm still opens on the spinner.
  EXPECT_EQ(g_openEnd[2], 1);
  EXPECT_EQ(g_armEnd[2].x, -0.5f);
  ExpectShapesMatchRecords();
}

TEST_F(LineOfPlayTest, AFirstDoubleOnArm1LeavesTheRestOnArm3) {
  Play(2, 3, 1);
  Play(1, 2, 3);
  Play(3, 3, 1);
  ASSERT_EQ(ArmLength(1), 1);
  EXPECT_EQ(Arm(1)[0].domino, D(3, 3));
  ASSERT_EQ(ArmLength(3), 2);
  EXPECT_EQ(Arm(3)[0].domino, D(2, 3));
  EXPECT_EQ(Arm(3)[0].nearEnd, 3);
  EXPECT_EQ(Arm(3)[1].domino, D(1, 2));
  EXPECT_EQ(g_openEnd[2], 1);
  EXPECT_EQ(g_openEnd[0], 3);
  EXPECT_EQ(Arm(3)[0].position.x, -2.0f);
  EXPECT_EQ(Arm(3)[1].position.x, -4.0f);
  ExpectShapesMatchRecords();
}

TEST_F(LineOfPlayTest, SideArmsOpenOnlyAfterThePlayThatCompletesBothLongSides) {
  Play(5, 5, 1);
  EXPECT_EQ(game.AfterPlay(1), 1);  // state 1 -> 2
  EXPECT_EQ(g_spinnerState, 2);
  Play(5, 2, 1);
  game.AfterPlay(0);
  EXPECT_EQ(g_spinnerState, 2);  // arm 3 still empty
  EXPECT_EQ(game.PlayDomino(D(5, 6), 2, 0), 0);
  Play(5, 6, 3);
  EXPECT_EQ(game.PlayDomino(D(5, 1), 4, 0), 0);  // not yet: the completing play has not ended
  game.AfterPlay(1);
  EXPECT_EQ(g_spinnerState, 3);
  EXPECT_EQ(g_openEnd[1], 5);
  EXPECT_EQ(g_openEnd[3], 5);
  EXPECT_EQ(g_armEnd[1].x, -0.5f);
  Play(5, 1, 4);
  EXPECT_EQ(Arm(4)[0].position.y, -2.0f);
  Play(5, 4, 2);
  EXPECT_EQ(Arm(2)[0].position.y, 2.0f);
  ExpectShapesMatchRecords();
}

TEST_F(LineOfPlayTest, LaterDoublesAreOrdinary) {
  Play(6, 6, 1);
  Play(6, 2, 1);
  Play(2, 2, 1);
  EXPECT_EQ(ArmLength(1), 3);
  EXPECT_EQ(Arm(1)[2].angle, 0.0);  // crosswise in the run
  EXPECT_EQ(Arm(1)[2].position.x, 2.5f);
  EXPECT_EQ(g_openEnd[0], 2);
}

}  // namespace
