/*
 * Checks where LayOutOnArm puts dominoes and how it turns them. Each test sets an arm's cursor and
 * bend count, lays pieces through LayOut and compares places and angles with worked numbers. The
 * cursor and bend are globals that each laid domino moves on, so the pieces of one call follow
 * each other, and a new case has to call Start first.
 */
#include "game/rules/layout.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/testing/recording_table.h"

namespace {

// Places are compared exactly, which works because the expected coordinates are multiples of a
// half and have no rounding as floats.
struct Laid {
  float x, y;
  double angle;
};

// Lays `dominoes` (as lower/higher pairs with the matched value) one after another on an arm
// from the cursor and bend state the test sets, and returns where each one went.
struct Piece {
  // `openEnd` is the value the piece is matched to; END_CLOSED stands for a down, which has
  // nothing to match.
  int low, high, openEnd;
};

// The next piece starts from the cursor and bend that the last one left, also across calls, so a
// test can lay the down first and the rest later.
std::vector<Laid> LayOut(int arm, const std::vector<Piece>& pieces) {
  std::vector<Laid> out;
  for (const Piece& p : pieces) {
    PlacedDomino r;
    r.nearEnd = p.low;
    r.farEnd = p.high;
    LayOutOnArm(arm, r, p.openEnd);
    out.push_back({r.position.x, r.position.y, r.angle});
    EXPECT_EQ(r.position.z, TABLE_Z);
  }
  return out;
}

// Arms are numbered from 1 but their arrays start at 0, hence the arm - 1 in Start.
class LayoutTest : public ::testing::Test, public GameFixture {
 protected:
  void Start(int arm, double x, double y, int bend = 0) {
    g_armCursor[arm - 1] = C3dTriple(x, y, TABLE_Z);
    g_armBend[arm - 1] = bend;
  }
};

// [1|2] is no double, so each piece takes two units of a run.
std::vector<Piece> Ordinary(int n) {
  return std::vector<Piece>(n, Piece{1, 2, 1});
}

TEST_F(LayoutTest, Arm1WorkedPathFoldsRoundTheTable) {
  Start(1, 0, 0);
  auto laid = LayOut(1, std::vector<Piece>(1, Piece{2, 3, END_CLOSED}));
  EXPECT_EQ(laid[0].x, 0.0f);  // the down, lower half toward arm 3
  EXPECT_EQ(laid[0].angle, 90.0);

  // The cursor is the centre of the next ordinary domino. After x = 12 it is at 14, the limit, so
  // the corner stands at 13.5. Going up, 8.5 moves it to 10.5, past 10, and the next corner
  // follows. Going left, -15 moves it to -17 and gives the third, so the bend ends at 3.
  laid = LayOut(1, Ordinary(6 + 1 + 4 + 1 + 14 + 1 + 2));
  std::vector<std::pair<float, float>> expected;
  for (float x = 2; x <= 12; x += 2) expected.push_back({x, 0});
  expected.push_back({13.5f, 0.5f});
  for (float y = 2.5f; y <= 8.5f; y += 2) expected.push_back({13.5f, y});
  expected.push_back({13.0f, 10.0f});
  for (float x = 11; x >= -15; x -= 2) expected.push_back({x, 10.0f});
  expected.push_back({-16.5f, 9.5f});
  expected.push_back({-16.5f, 7.5f});
  expected.push_back({-16.5f, 5.5f});
  ASSERT_EQ(laid.size(), expected.size());
  for (size_t i = 0; i < laid.size(); ++i) {
    EXPECT_EQ(laid[i].x, expected[i].first) << "domino " << i;
    EXPECT_EQ(laid[i].y, expected[i].second) << "domino " << i;
  }
  EXPECT_EQ(g_armBend[0], 3);
}

TEST_F(LayoutTest, Arm3WorkedPath) {
  Start(3, -2, 0);
  // Six dominoes go from -2 to -12, and the cursor at -14 turns the arm. Pieces 7 to 10 go up to
  // 8.5, and piece 11 is the second corner.
  auto laid = LayOut(3, Ordinary(6 + 1 + 4 + 1 + 1));
  EXPECT_EQ(laid[5].x, -12.0f);
  EXPECT_EQ(laid[6].x, -13.5f);
  EXPECT_EQ(laid[6].y, 0.5f);
  EXPECT_EQ(laid[10].y, 8.5f);
  EXPECT_EQ(laid[11].x, -13.0f);
  EXPECT_EQ(laid[11].y, 10.0f);
  EXPECT_EQ(laid[12].x, -11.0f);  // then right along y = 10
  EXPECT_EQ(laid[12].y, 10.0f);
}

TEST_F(LayoutTest, SideArmsHookRoundTheSpinner) {
  Start(2, -0.5, 2.0);
  // The first domino stands on the spinner's side, and the second already turns along x, half a
  // unit further out.
  auto up = LayOut(2, {{5, 5, 5}, {5, 6, 5}, {1, 6, 6}});
  EXPECT_EQ(up[0].x, -0.5f);
  EXPECT_EQ(up[0].y, 2.0f);
  EXPECT_EQ(up[0].angle, 180.0);  // lengthwise even as a double; low matched on +y
  EXPECT_EQ(up[1].x, 1.0f);
  EXPECT_EQ(up[1].y, 2.5f);
  EXPECT_EQ(up[1].angle, 90.0);  // along x, low matched
  EXPECT_EQ(up[2].x, 3.0f);
  EXPECT_EQ(up[2].angle, -90.0);  // high matched on +x

  Start(4, -0.5, -2.0);
  auto down = LayOut(4, {{3, 5, 5}, {3, 3, 3}});
  EXPECT_EQ(down[0].y, -2.0f);
  EXPECT_EQ(down[0].angle, 180.0);  // high matched on -y
  EXPECT_EQ(down[1].x, 1.0f);
  EXPECT_EQ(down[1].y, -2.5f);
  EXPECT_EQ(down[1].angle, -90.0);  // a double as second domino is lengthwise too
}

TEST_F(LayoutTest, Arm4StepsDownAtOnceAfterItsFirstCorner) {
  // Bend 2 is the rightward run and 12 is its limit, so the very first piece is a corner. The
  // second is one too, which takes the bend from 2 to 4.
  Start(4, 12.0, -2.5, 2);
  auto laid = LayOut(4, Ordinary(3));
  EXPECT_EQ(laid[0].x, 11.5f);  // corner from +x to -y
  EXPECT_EQ(laid[0].y, -3.0f);
  EXPECT_EQ(laid[1].x, 11.0f);  // at once the corner into the leftward run
  EXPECT_EQ(laid[1].y, -4.5f);
  EXPECT_EQ(laid[2].x, 9.0f);
  EXPECT_EQ(laid[2].y, -4.5f);
  EXPECT_EQ(g_armBend[3], 4);
}

// The cursor is tested before placing; equal coordinates leave the run.
struct LimitCase {
  // `corner` tells whether laying one domino from this cursor must raise the bend by one.
  const char* name;
  int arm, bend;
  double x, y;
  bool corner;
};

TEST_F(LayoutTest, LimitsAreTestedOnTheCursorBeforePlacing) {
  const LimitCase cases[] = {
      {"arm 1 at 13 stays", 1, 0, 13.0, 0.0, false},
      {"arm 1 at 14 turns", 1, 0, 14.0, 0.0, true},
      {"arm 1 up at 10 turns", 1, 1, 13.5, 10.0, true},
      {"arm 1 left at -17 turns", 1, 2, -17.0, 10.0, true},
      {"arm 1 left at -16.9 stays", 1, 2, -16.9, 10.0, false},
      {"arm 2 right at 10 turns", 2, 2, 10.0, 2.5, true},
      {"arm 2 up at 7 turns", 2, 3, 9.5, 7.0, true},
      {"arm 2 left at -14 turns", 2, 4, -14.0, 7.0, true},
      {"arm 3 left at -14 turns", 3, 0, -14.0, 0.0, true},
      {"arm 3 up at 9.9 stays", 3, 1, -13.5, 9.9, false},
      {"arm 4 right at 12 turns", 4, 2, 12.0, -2.5, true},
      {"arm 4 left at -13 turns", 4, 4, -13.0, -4.5, true},
  };
  for (const LimitCase& c : cases) {
    Start(c.arm, c.x, c.y, c.bend);
    LayOut(c.arm, Ordinary(1));
    // Only a corner changes the bend: arm 1 keeps 0 from a cursor at 13 and goes to 1 from 14.
    EXPECT_EQ(g_armBend[c.arm - 1], c.bend + (c.corner ? 1 : 0)) << c.name;
  }
}

TEST_F(LayoutTest, DoublesLieCrosswiseInARunAndLengthwiseAtACorner) {
  Start(1, 0, 0);
  auto laid = LayOut(1, {{6, 6, END_CLOSED}});
  EXPECT_EQ(laid[0].x, -0.5f);  // a double down, crosswise
  EXPECT_EQ(laid[0].angle, 0.0);
  // A crosswise double takes one unit, not two, so the next centre is at 1 and not at 2.
  EXPECT_EQ(g_armCursor[0].x, 1.0f);

  // An ordinary domino would lie at 4.5 and move the cursor to 6.5. The double lies half a unit
  // nearer and moves it by one, to 5.5.
  Start(1, 13.5, 4.5, 1);
  laid = LayOut(1, {{4, 4, 4}});
  EXPECT_EQ(laid[0].x, 13.5f);  // crosswise in the upward run
  EXPECT_EQ(laid[0].y, 4.0f);
  EXPECT_EQ(laid[0].angle, 90.0);
  EXPECT_EQ(g_armCursor[0].y, 5.5f);

  // At the limit the double gets the same place as an ordinary corner piece, and the cursor moves
  // on to 2.5 as it would after one.
  Start(1, 14.0, 0, 0);
  laid = LayOut(1, {{4, 4, 4}});
  EXPECT_EQ(laid[0].x, 13.5f);  // the corner keeps it lengthwise
  EXPECT_EQ(laid[0].y, 0.5f);
  EXPECT_EQ(laid[0].angle, 180.0);
  EXPECT_EQ(g_armCursor[0].y, 2.5f);
}

TEST_F(LayoutTest, TheMatchedHalfFacesThePreviousDomino) {
  struct Case {
    int arm;
    double x, y;
    int bend, low, high, openEnd;
    double angle;
  };
  // The cases come in pairs that lay [1|3] at the same place, matched once by each half, so the
  // angles differ by half a turn, such as -90 and 90. Bend 1 goes up and bend 3 down, so the same
  // match gives 180 in one and 0 in the other.
  const Case cases[] = {
      {1, 2, 0, 0, 1, 3, 3, -90},       {1, 2, 0, 0, 1, 3, 1, 90},
      {3, -2, 0, 0, 1, 3, 3, 90},       {3, -2, 0, 0, 1, 3, 1, -90},
      {1, 13.5, 2.5, 1, 1, 3, 1, 180},  {1, 13.5, 2.5, 1, 1, 3, 3, 0},
      {1, -16.5, 7.5, 3, 1, 3, 3, 180}, {1, -16.5, 7.5, 3, 1, 3, 1, 0},
  };
  for (const Case& c : cases) {
    Start(c.arm, c.x, c.y, c.bend);
    auto laid = LayOut(c.arm, {{c.low, c.high, c.openEnd}});
    EXPECT_EQ(laid[0].angle, c.angle)
        << "arm " << c.arm << " bend " << c.bend << " open " << c.openEnd;
  }
}

}  // namespace
