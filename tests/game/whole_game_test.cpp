// Whole games against Puter, many seeds, with a scripted player that clicks like a person.
#include <gtest/gtest.h>

#include <string>

#include "game/puter/auto_player.h"
#include "game/testing/consistency.h"
#include "game/testing/recording_table.h"

namespace {

class WholeGameTest : public ::testing::Test, public GameFixture {};

TEST_F(WholeGameTest, ManySeededGamesKeepEveryRuleToTheEnd) {
  // Sound follows odd and even seeds and the move step follows multiples of three, so six seeds in
  // a row cover each pairing. Seed 3 plays with sound at 0.1, seed 6 silent at 0.1, seed 4 silent
  // at 0.5.
  for (unsigned s = 1; s <= 300; ++s) {
    ResetGameState();
    table.BuildTableScene();
    table.ClearEvents();
    seed = s;
    g_soundOn = static_cast<int>(s % 2);
    g_moveStep = s % 3 == 0 ? 0.1 : 0.5;
    game.OnNewGame();

    int lastPlayer = 0, lastPuter = 0;
    int actions = 0;
    while (g_playerTurn == 1) {
      // A game that stalls with the turn stuck at 1 would loop forever; the cap turns that into a
      // failure that names the seed. A failed ASSERT leaves the whole test, so later seeds are not
      // played.
      ASSERT_LT(++actions, 5000) << "seed " << s << " does not end";
      AutoPlayerActs(game);
      const std::string where = "seed " + std::to_string(s) + " action " + std::to_string(actions);
      ASSERT_TRUE(GameIsConsistent(table)) << where;
      ASSERT_GE(g_playerScore, lastPlayer) << where;
      ASSERT_GE(g_puterScore, lastPuter) << where;
      ASSERT_EQ(g_playerScore % 5, 0) << where;
      ASSERT_EQ(g_puterScore % 5, 0) << where;
      lastPlayer = g_playerScore;
      lastPuter = g_puterScore;
      // The game is over exactly when a score has reached 250.
      const bool won = g_playerScore >= WINNING_SCORE || g_puterScore >= WINNING_SCORE;
      ASSERT_EQ(won, g_playerTurn == 0) << where;
    }
    EXPECT_EQ(table.panes[PANE_STATUS], "Status: Game over") << s;
    const std::string expected = g_playerScore < g_puterScore
                                     ? "Nice game, but that rascal,\nPuter won again!"
                                     : "Congratulations!  You won the game!";
    // The last message must be the game-over text, so a hand result announced after it fails here.
    EXPECT_EQ(table.Messages().back(), expected) << s;
    // Exactly one game-over message, and no hand ended after it.
    int gameOvers = 0;
    // Both closing texts contain "won", so the count works whoever wins.
    for (const std::string& m : table.Messages()) {
      gameOvers += m.find("won") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(gameOvers, 1) << s;
  }
}

}  // namespace
