#include "game/puter/puter_choice.h"

#include "game/puter/easy_choice.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/testing/dominoes.h"
#include "game/testing/recording_table.h"

namespace {

class PuterChoiceTest : public ::testing::Test, public GameFixture {
 protected:
  void Hand(const std::vector<int>& dominoes) {
    for (int& slot : g_puterHand) slot = 0;
    for (size_t k = 0; k < dominoes.size(); ++k) g_puterHand[k] = dominoes[k];
  }
  // A line with `arm1` beyond the down on arm 1 and `arm3` on arm 3, open ends as played.
  void Line(std::vector<std::pair<int, int>> arm1, std::vector<std::pair<int, int>> arm3) {
    for (size_t i = 0; i < arm1.size(); ++i) {
      Arm(1)[i] = {D(arm1[i].first, arm1[i].second), arm1[i].first, arm1[i].second, {}, 0};
    }
    for (size_t i = 0; i < arm3.size(); ++i) {
      Arm(3)[i] = {D(arm3[i].first, arm3[i].second), arm3[i].first, arm3[i].second, {}, 0};
    }
    g_openEnd[0] = arm1.back().second;
    g_openEnd[2] = arm3.empty() ? arm1.front().first : arm3.back().second;
    g_openEnd[1] = g_openEnd[3] = END_CLOSED;
  }
};

TEST_F(PuterChoiceTest, NoDominoShowingAnOpenEndMeansNoMove) {
  Line({{2, 3}}, {});
  Hand({D(1, 4), D(5, 6), D(0, 0)});
  g_puterArm = 0;
  EXPECT_EQ(ChooseMove(g_puterHand), NO_MOVE);
  EXPECT_EQ(g_puterArm, 0);
}

TEST_F(PuterChoiceTest, TheDoubleBlankIsPlayedWhenItIsTheOnlyMove) {
  Line({{4, 4}, {4, 0}}, {{4, 1}});
  Hand({D(2, 3), D(0, 0), D(5, 6)});
  EXPECT_EQ(ChooseMove(g_puterHand), 1);
  EXPECT_EQ(g_puterArm, 1);
}

TEST_F(PuterChoiceTest, AScoreBeatsMorePips) {
  Line({{6, 3}}, {});  // arm 1 shows 3, arm 3 the down's 6
  Hand({D(3, 6), D(3, 4)});
  // On arm 1, 3-4 leaves 4 + 6 = 10 and scores; 3-6 leaves 6 + 6 = 12 and does not.
  EXPECT_EQ(ChooseMove(g_puterHand), 1);
  EXPECT_EQ(g_puterArm, 1);
}

TEST_F(PuterChoiceTest, WithoutAScoreTheHeaviestDominoGoes) {
  Line({{2, 3}}, {});
  Hand({D(3, 1), D(2, 6), D(3, 4)});
  // arm 1 (3): 3-1 leaves 1+2=3, 3-4 leaves 4+2=6; arm 3 (2): 2-6 leaves 6+3=9. No score.
  EXPECT_EQ(ChooseMove(g_puterHand), 1);
  EXPECT_EQ(g_puterArm, 3);
}

TEST_F(PuterChoiceTest, TiesGoToArm1ThenArm3ThenArm2ThenArm4) {
  // Arm 1 against arm 3: a lone spinner 5-5, and 5-0 scores 10 on either side.
  Line({{5, 5}}, {});
  Hand({D(5, 0)});
  ChooseMove(g_puterHand);
  EXPECT_EQ(g_puterArm, 1);

  // The spinner's arms open: arm 1 shows 2, arm 3 shows 3, arms 2 and 4 the spinner's 5.
  Line({{5, 5}, {5, 2}}, {{5, 4}, {4, 3}});
  g_openEnd[1] = g_openEnd[3] = 5;
  g_spinnerState = 3;
  // 3-5 scores nowhere and fits arm 3 and arm 2 with the same pips.
  Hand({D(3, 5)});
  ChooseMove(g_puterHand);
  EXPECT_EQ(g_puterArm, 3);
  // 1-5 fits only arms 2 and 4.
  Hand({D(1, 5)});
  ChooseMove(g_puterHand);
  EXPECT_EQ(g_puterArm, 2);
}

TEST_F(PuterChoiceTest, DownRule) {
  struct Case {
    const char* name;
    std::vector<int> hand;
    int expectedSlot;
  };
  const Case cases[] = {
      {"strong double six", {D(1, 2), D(6, 6), D(6, 1), D(6, 2), D(6, 3)}, 1},
      {"double with two companions", {D(4, 6), D(2, 2), D(2, 5), D(2, 6)}, 1},
      {"highest strong double wins",
       {D(1, 1), D(1, 2), D(1, 3), D(1, 4), D(5, 5), D(5, 0), D(5, 2), D(5, 3)},
       4},
      {"a strong double beats a higher one with two",
       {D(1, 1), D(1, 2), D(1, 3), D(1, 4), D(6, 6), D(6, 0), D(6, 2)},
       0},
      {"4-6 before 2-3", {D(0, 1), D(2, 3), D(4, 6)}, 2},
      {"5-5 before 1-4", {D(1, 4), D(5, 5)}, 1},
      {"1-4 before 0-5", {D(0, 5), D(1, 4)}, 1},
      {"nothing preferred: slot 0", {D(0, 1), D(2, 6), D(3, 4)}, 0},
  };
  for (const Case& c : cases) {
    Hand(c.hand);
    g_puterArm = 0;
    EXPECT_EQ(ChooseMove(g_puterHand), c.expectedSlot) << c.name;
    EXPECT_EQ(g_puterArm, 1) << c.name;
  }
}

TEST_F(PuterChoiceTest, FindMatchSkipsEmptySlots) {
  Hand({0, D(0, 0), D(3, 4)});
  g_puterHand[0] = 0;
  EXPECT_EQ(FindMatch(0, g_puterHand), 1);
  EXPECT_EQ(FindMatch(4, g_puterHand), 2);
  EXPECT_EQ(FindMatch(6, g_puterHand), NO_MOVE);
}

}  // namespace

namespace {

class EasyChoiceTest : public PuterChoiceTest {};

TEST_F(EasyChoiceTest, TheHeaviestDominoThatFitsGoesWhateverItScores) {
  struct Case {
    std::vector<std::pair<int, int>> arm1, arm3;
    std::vector<int> hand;
    int slot, arm;
  };
  const Case cases[] = {
      // 3-4 on arm 1 would score 10; easy plays the heavier 3-6 there.
      {{{6, 3}}, {}, {D(3, 6), D(3, 4)}, 0, 1},
      // 2-6 fits only arm 3 (2) and outweighs 3-1 and 3-4 on arm 1.
      {{{2, 3}}, {}, {D(3, 1), D(2, 6), D(3, 4)}, 1, 3},
      // A domino that fits arms 1 and 3 goes on 1; of equal weights the earlier slot goes.
      {{{2, 3}}, {}, {D(2, 3), D(1, 4)}, 0, 1},
      {{{2, 3}}, {}, {D(1, 3), D(2, 2)}, 0, 1},
      {{{2, 3}}, {}, {D(1, 4), D(5, 6)}, NO_MOVE, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "slot " << c.slot);
    Line(c.arm1, c.arm3);
    Hand(c.hand);
    g_puterArm = 0;
    EXPECT_EQ(ChooseEasyMove(g_puterHand), c.slot);
    EXPECT_EQ(g_puterArm, c.arm);
  }
}

TEST_F(EasyChoiceTest, TheDownIsTheHeaviestDomino) {
  Hand({D(1, 4), D(6, 6), D(5, 5), D(0, 3)});
  EXPECT_EQ(ChooseEasyMove(g_puterHand), 1);
  EXPECT_EQ(g_puterArm, 1);
}

}  // namespace
