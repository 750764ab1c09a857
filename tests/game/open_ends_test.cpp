// Whole games played the keyboard's way: a hand domino lifted, then offered to the open ends in
// their order, as the arrow keys and Enter do. Where the keyboard says a domino would go is
// where it goes, and every play, draw and pass is reported as it happens.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "game/rules/playable.h"
#include "game/testing/consistency.h"
#include "game/testing/recording_table.h"

namespace {

class OpenEndsTest : public ::testing::Test, public GameFixture {
 protected:
  // One player action, the keyboard's way. Returns a failure when a prediction was wrong.
  testing::AssertionResult KeyboardActs() {
    if (Arm(1)[0].domino == 0) {
      if (!OpenArms().empty()) return testing::AssertionFailure() << "ends before the down";
      game.OnDominoClicked(g_playerSlot[0]);
      return testing::AssertionSuccess();
    }
    for (int k = 0; k < HAND_SLOTS && g_playerHand[k] != 0; ++k) {
      const int d = g_playerHand[k];
      game.OnDominoClicked(g_playerSlot[k]);
      if (g_selectedDomino != d)
        return testing::AssertionFailure() << "slot " << k << " not lifted";
      for (int arm : OpenArms()) {
        const int spinnerBefore = g_spinnerState;
        const int length = ArmLength(arm);
        const PlacedDomino predicted = LandingOn(arm, d);
        const PlacedDomino again = LandingOn(arm, d);
        if (predicted.position.x != again.position.x || predicted.angle != again.angle)
          return testing::AssertionFailure() << "asking moved arm " << arm;
        const std::size_t boxes = table.Messages().size();
        game.OnPlayLiftedDomino(arm);
        const std::vector<std::string> said = table.Messages();
        if (said.size() == boxes + 1 && said.back() == "That domino won't play there!") {
          // Refused, only where the domino does not fit; it stays lifted.
          if (Shows(d, g_openEnd[arm - 1]) || g_selectedDomino != d)
            return testing::AssertionFailure() << d << " refused on arm " << arm;
          continue;
        }
        // Played; a hand it ended has been dealt anew.
        if (said.size() > boxes) return testing::AssertionSuccess();
        // A first double, the player's or Puter's answer, re-lays the line as the spinner; any
        // other play lands where foretold.
        const PlacedDomino& landed = Arm(arm)[length];
        const bool relaid = spinnerBefore == 0 && g_spinnerState != 0;
        if (!relaid &&
            (landed.domino != d || landed.position.x != predicted.position.x ||
             landed.position.y != predicted.position.y || landed.angle != predicted.angle))
          return testing::AssertionFailure() << d << " on arm " << arm << " landed elsewhere";
        return testing::AssertionSuccess();
      }
      game.OnLowerDomino();
    }
    game.OnDrawDomino();
    return testing::AssertionSuccess();
  }
};

TEST_F(OpenEndsTest, SeededGamesPlayedByTheKeyboardsWayLandWhereForetoldAndAreReported) {
  for (unsigned s = 1; s <= 60; ++s) {
    ResetGameState();
    table.BuildTableScene();
    table.reports.clear();
    seed = s;
    game.OnNewGame();
    int actions = 0;
    while (g_playerTurn == 1) {
      ASSERT_LT(++actions, 5000) << "seed " << s;
      const std::string where = "seed " + std::to_string(s) + " action " + std::to_string(actions);
      const std::size_t before = table.reports.size();
      const int pile = g_bonePileNext;
      table.ClearEvents();  // the table's messages from here on are this action's
      ASSERT_TRUE(KeyboardActs()) << where;
      ASSERT_TRUE(GameIsConsistent(table)) << where;
      // Every domino that left the pile in this action was reported as a draw, by its side.
      int draws = 0;
      for (std::size_t i = before; i < table.reports.size(); ++i) {
        const PlayReport& r = table.reports[i];
        if (r.event == PlayEvent::DREW) {
          ++draws;
          EXPECT_EQ(r.domino != 0, r.byPlayer == 1) << where << ": only the player's draw is named";
        }
      }
      // A new deal refills the pile; within one hand the pile shrank by the draws reported.
      const std::vector<std::string> said = table.Messages();
      const bool dealt = std::count(said.begin(), said.end(), "This hand is over.") > 0;
      if (!dealt) {
        EXPECT_EQ(draws, g_bonePileNext - pile) << where;
      }
    }
    // The last hand's line holds exactly the dominoes reported played in it.
    std::multiset<int> reported, onLine;
    for (std::size_t i = table.reportsAtBuild; i < table.reports.size(); ++i) {
      if (table.reports[i].event == PlayEvent::PLAYED) reported.insert(table.reports[i].domino);
    }
    for (int arm = 1; arm <= ARM_COUNT; ++arm) {
      for (int i = 0; i < ArmLength(arm); ++i) onLine.insert(Arm(arm)[i].domino);
    }
    EXPECT_EQ(reported, onLine) << "seed " << s;
  }
}

TEST_F(OpenEndsTest, TheEndsOfALoneDominoAreItsTwoHalvesLeftThenRight) {
  FreshLine();
  ASSERT_EQ(game.PlayDomino(10, 1, 0), 1);  // 1-3 as the down
  const std::vector<int> arms = OpenArms();
  ASSERT_EQ(arms, (std::vector<int>{3, 1}));
  EXPECT_EQ(g_openEnd[2], 1);
  EXPECT_EQ(g_openEnd[0], 3);
  EXPECT_LT(LandingOn(3, 9).position.x, LandingOn(1, 9).position.x);
}

}  // namespace
