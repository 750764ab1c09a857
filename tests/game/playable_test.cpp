// Which dominoes the player can play and where they would lie, held to the game's own play.
#include "game/rules/playable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/puter/auto_player.h"
#include "game/testing/game_snapshot.h"
#include "game/testing/recording_table.h"

namespace {

class PlayableTest : public ::testing::Test, public GameFixture {
 protected:
  // Plays every hand domino on every arm, each time from the same state, and compares the
  // game's answer and the domino's place with what the aids say beforehand.
  void CheckEveryPlay(const std::string& where) {
    for (int k = 0; k < HAND_SLOTS && g_playerHand[k] != 0; ++k) {
      const int d = g_playerHand[k];
      int arms[ARM_COUNT];
      const int fits = ArmsWhereItFits(d, arms);
      EXPECT_EQ(CanPlay(d), fits > 0);
      for (int arm = 1; arm <= ARM_COUNT; ++arm) {
        SCOPED_TRACE(where + " domino " + std::to_string(d) + " arm " + std::to_string(arm));
        const bool listed = std::find(arms, arms + fits, arm) != arms + fits;
        const GameSnapshot before;
        const auto shapes = std::to_array(table.shapes);
        PlacedDomino landing;
        if (listed) landing = LandingOn(arm, d);
        const bool becomesSpinner = IsDouble(d) && g_spinnerState == 0;
        const int length = ArmLength(arm);
        const int messages = table.Count(TableEvent::Message);
        const int played = game.PlayDomino(d, arm, 0);
        // A refusal is the game's message; the down goes on arm 1 only, the other ends closed.
        EXPECT_EQ(played == 1, listed);
        EXPECT_EQ(table.Count(TableEvent::Message) > messages, !listed);
        if (played == 1 && listed && !becomesSpinner) {
          const PlacedDomino& record = Arm(arm)[length];
          EXPECT_EQ(record.position.x, landing.position.x);
          EXPECT_EQ(record.position.y, landing.position.y);
          EXPECT_EQ(record.angle, landing.angle);
        }
        GameSnapshot(before).Restore();
        std::copy(shapes.begin(), shapes.end(), table.shapes);
      }
    }
  }
};

TEST_F(PlayableTest, EveryDominoFitsExactlyWhereTheGameTakesItAndLiesWhereItSays) {
  for (unsigned s = 1; s <= 3; ++s) {
    ResetGameState();
    table.BuildTableScene();
    seed = s;
    g_moveStep = 1.0;
    EXPECT_FALSE(GameInProgress());
    game.OnNewGame();
    for (int actions = 0; g_playerTurn == 1; ++actions) {
      ASSERT_LT(actions, 5000);
      EXPECT_TRUE(GameInProgress());
      CheckEveryPlay("seed " + std::to_string(s) + " action " + std::to_string(actions));
      AutoPlayerActs(game);
    }
    EXPECT_FALSE(GameInProgress());
  }
}

}  // namespace
