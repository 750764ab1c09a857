/*
 * Checks the points for open ends, the rounding of hand counts, the status panes and what HandOver
 * does with the two hands. Records are written straight onto the arms and dominoes straight into
 * the hands, so each case sets up its position without playing to it. HandOver is then judged by
 * the scores, the message boxes and the pane texts it leaves behind.
 */
#include "game/rules/scoring.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/testing/dominoes.h"
#include "game/testing/recording_table.h"
#include "platform/core/message_types.h"

namespace {

class ScoringTest : public ::testing::Test, public GameFixture {
 protected:
  // Puts records on arms directly: {domino, near, far} per record.
  void SetArm(int arm, const std::vector<PlacedDomino>& records) {
    // Only the given records are written and later ones stay as they were, so an arm must be empty
    // beforehand.
    for (size_t i = 0; i < records.size(); ++i) Arm(arm)[i] = records[i];
  }
  // The order matters: a faces the down and b points outward, so R(5, 2) leaves a 2 open. Position
  // and angle keep their defaults.
  static PlacedDomino R(int a, int b) {
    PlacedDomino r;
    r.domino = D(a, b);
    r.nearEnd = a;
    r.farEnd = b;
    return r;
  }
};

TEST_F(ScoringTest, CountOpenEndsExamples) {
  struct Case {
    const char* name;
    std::vector<PlacedDomino> arm1, arm2, arm3, arm4;
    int expected;
  };
  // Totals that are not multiples of five are expected as 0. While arm 3 is empty the down's other
  // side still counts, so 5-5 with 5-2 beyond is 2 + 10 = 12, hence 0. With all four arms laid the
  // ends are 1 + 4 + 0 + 10 = 15, the 5-5 on arm 4 counting both halves.
  const Case cases[] = {
      {"empty table", {}, {}, {}, {}, 0},
      {"down 2-3", {R(2, 3)}, {}, {}, {}, 5},
      {"down 0-5", {R(0, 5)}, {}, {}, {}, 5},
      {"down 1-4", {R(1, 4)}, {}, {}, {}, 5},
      {"down 4-6", {R(4, 6)}, {}, {}, {}, 10},
      {"down 5-5 counts once", {R(5, 5)}, {}, {}, {}, 10},
      {"down 6-6 scores nothing", {R(6, 6)}, {}, {}, {}, 0},
      {"double blank down", {R(0, 0)}, {}, {}, {}, 0},
      {"spinner 5-5 with 5-2 beyond", {R(5, 5), R(5, 2)}, {}, {}, {}, 0},  // 12
      {"spinner 5-5, 5-0 beyond", {R(5, 5), R(5, 0)}, {}, {}, {}, 10},
      {"down with both arms", {R(2, 3), R(3, 6)}, {}, {R(2, 4)}, {}, 10},
      {"double at an arm end", {R(2, 3), R(3, 3)}, {}, {R(2, 2)}, {}, 10},
      {"side arms add once laid", {R(5, 5), R(5, 1)}, {R(5, 4)}, {R(5, 0)}, {}, 5},
      {"all four arms", {R(5, 5), R(5, 1)}, {R(5, 4)}, {R(5, 0)}, {R(5, 5)}, 15},
      {"all blank ends", {R(0, 0), R(0, 0)}, {}, {R(0, 0)}, {}, 0},
  };
  for (const Case& c : cases) {
    // Clears the previous case's arms, which SetArm would leave in place.
    ResetGameState();
    SetArm(1, c.arm1);
    SetArm(2, c.arm2);
    SetArm(3, c.arm3);
    SetArm(4, c.arm4);
    EXPECT_EQ(CountOpenEnds(), c.expected) << c.name;
  }
}

TEST_F(ScoringTest, HandCountsRoundToFive) {
  // A remainder of 1 or 2 rounds down and 3 or 4 rounds up: 12 gives 10, 13 gives 15.
  const std::pair<int, int> cases[] = {{0, 0},   {1, 0},   {2, 0},  {3, 5},  {4, 5},
                                       {5, 5},   {6, 5},   {7, 5},  {8, 10}, {12, 10},
                                       {13, 15}, {17, 15}, {18, 20}};
  for (auto [count, rounded] : cases) EXPECT_EQ(RoundToFive(count), rounded) << count;
}

TEST_F(ScoringTest, ShowStatusWritesThreePanes) {
  g_puterScore = 35;
  g_playerScore = 120;
  // ShowStatus puts its own space before the points, hence two spaces in the pane; with 0 points
  // the text stands alone.
  game.ShowStatus("Status: Player scores ", 15);
  EXPECT_EQ(table.panes[PANE_STATUS], "Status: Player scores  15");
  EXPECT_EQ(table.panes[PANE_PUTER_SCORE], "Puter's Score: 35");
  EXPECT_EQ(table.panes[PANE_PLAYER_SCORE], "Player's Score: 120");
  game.ShowStatus("Status: Puter plays", 0);
  EXPECT_EQ(table.panes[PANE_STATUS], "Status: Puter plays");
}

class HandEndTest : public ScoringTest {
 protected:
  void SetUp() override {
    g_soundOn = 0;
    SetArm(1, {R(2, 3)});
  }
  void Hands(const std::vector<int>& player, const std::vector<int>& puter) {
    for (size_t k = 0; k < player.size(); ++k) g_playerHand[k] = player[k];
    for (size_t k = 0; k < puter.size(); ++k) g_puterHand[k] = puter[k];
  }
};

TEST_F(HandEndTest, ThePlayerWhoGoesOutScoresPutersRoundedCount) {
  g_playerScore = 40;
  Hands({}, {D(6, 6), D(2, 3)});  // 17 rounds to 15
  g_puterDownsNext = 1;
  game.HandOver();
  EXPECT_EQ(g_playerScore, 55);
  ASSERT_FALSE(table.Messages().empty());
  EXPECT_EQ(table.Messages()[0], "This hand is over.");
  EXPECT_EQ(table.Events(TableEvent::Message)[0].value, int(MB_OK | MB_ICONINFORMATION));
}

TEST_F(HandEndTest, EqualRoundedCountsScoreNothing) {
  // The raw counts differ, so this fails if they are compared before rounding.
  Hands({D(1, 1)}, {D(0, 1)});  // 2 and 1 both round to 0
  game.HandOver();
  EXPECT_EQ(g_playerScore, 0);
  EXPECT_EQ(g_puterScore, 0);
  // The count changed no status; only the next deal wrote one.
  for (const TableEvent& e : table.Events(TableEvent::Pane)) {
    EXPECT_EQ(e.text.find("scores"), std::string::npos) << e.text;
  }
  EXPECT_EQ(table.panes[PANE_STATUS], "Status: Player's down");
}

TEST_F(HandEndTest, AHandEndAt250ShowsTheGameOverInsteadOfANewHand) {
  g_puterScore = 240;
  // 12 + 9 = 21 rounds to 20 and Puter's 1 rounds to 0, so 240 + 20 = 260 passes the limit.
  Hands({D(6, 6), D(4, 5)}, {D(0, 1)});  // player's 21 -> 20 goes to Puter
  game.HandOver();
  EXPECT_EQ(g_puterScore, 260);
  // Comparing the whole list also proves that "This hand is over." was not shown.
  EXPECT_EQ(table.Messages(),
            std::vector<std::string>{"Nice game, but that rascal,\nPuter won again!"});
  EXPECT_EQ(table.panes[PANE_STATUS], "Status: Game over");
  EXPECT_EQ(table.Count(TableEvent::Build), 0);
  EXPECT_EQ(g_playerTurn, 0);
}

}  // namespace
