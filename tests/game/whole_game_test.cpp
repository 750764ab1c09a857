// Whole games against Puter, many seeds, with a scripted player that clicks like a person: it
// plays a domino that shows an open end when it has one, and draws otherwise.
#include <gtest/gtest.h>

#include <string>

#include "tests/game/recording_table.h"

namespace {

class WholeGameTest : public ::testing::Test, public GameFixture {
 protected:
  // One action of the player: a play, or a draw (a pass when the pile is empty).
  void PlayerActs() {
    if (Arm(1)[0].domino == 0) {
      game.OnDominoClicked(g_playerSlot[0]);
      return;
    }
    for (int k = 0; k < HAND_SLOTS && g_playerHand[k] != 0; ++k) {
      const int d = g_playerHand[k];
      for (int arm : {1, 3, 2, 4}) {
        if (!Shows(d, g_openEnd[arm - 1])) continue;
        game.OnDominoClicked(g_playerSlot[k]);
        game.OnDominoClicked(g_armEnd[arm - 1]);
        if (g_playerHand[k] != d || g_playerTurn == 0) return;  // played
      }
    }
    game.OnDrawDomino();
  }

  void ExpectConsistent(const std::string& where) {
    int places[DOMINO_COUNT + 1] = {};
    for (int k = 0; k < HAND_SLOTS; ++k) {
      ++places[g_playerHand[k]];
      ++places[g_puterHand[k]];
    }
    for (int i = g_bonePileNext; i < BONE_PILE_ENTRIES; ++i) ++places[g_bonePile[i]];
    for (int arm = 1; arm <= ARM_COUNT; ++arm) {
      for (int i = 0; i < ARM_RECORDS; ++i) ++places[Arm(arm)[i].domino];
    }
    for (int d = 1; d <= DOMINO_COUNT; ++d) ASSERT_EQ(places[d], 1) << where << ": domino " << d;

    for (const int* hand : {g_playerHand, g_puterHand}) {
      for (int k = 1; k < HAND_SLOTS; ++k) {
        ASSERT_FALSE(hand[k - 1] == 0 && hand[k] != 0) << where << ": hand not packed";
      }
    }
    for (int k = 0; k < HAND_SLOTS && g_playerHand[k] != 0; ++k) {
      C3dTriple p = table.GetDominoPosition(g_playerHand[k]);
      ASSERT_EQ(p.x, g_playerSlot[k].x) << where;
      ASSERT_EQ(p.y, g_playerSlot[k].y) << where;
    }

    if (Arm(1)[0].domino == 0) return;  // a new hand was just dealt
    for (int arm = 1; arm <= ARM_COUNT; ++arm) {
      const int n = ArmLength(arm);
      for (int i = 0; i < n; ++i) {
        const PlacedDomino& r = Arm(arm)[i];
        C3dTriple p = table.GetDominoPosition(r.domino);
        ASSERT_EQ(p.x, r.position.x) << where;
        ASSERT_EQ(p.y, r.position.y) << where;
        ASSERT_EQ(p.z, TABLE_Z) << where;
        ASSERT_TRUE(table.FaceUp(r.domino)) << where;
        // Each record holds its matched value near and its outer value far.
        if (i > 0) {
          ASSERT_EQ(r.nearEnd, Arm(arm)[i - 1].farEnd) << where;
        }
      }
      if (n > 0) {
        ASSERT_EQ(g_openEnd[arm - 1], Arm(arm)[n - 1].farEnd) << where << ": arm " << arm;
      } else if (arm == 3) {
        ASSERT_EQ(g_openEnd[2], Arm(1)[0].nearEnd) << where;
      } else {
        ASSERT_EQ(g_openEnd[arm - 1], g_spinnerState == 3 ? Arm(1)[0].nearEnd : END_CLOSED)
            << where << ": arm " << arm;
      }
    }
    if (ArmLength(3) > 0) {
      ASSERT_EQ(Arm(3)[0].nearEnd, Arm(1)[0].nearEnd) << where;
    }
  }
};

TEST_F(WholeGameTest, ManySeededGamesKeepEveryRuleToTheEnd) {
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
      ASSERT_LT(++actions, 5000) << "seed " << s << " does not end";
      PlayerActs();
      const std::string where = "seed " + std::to_string(s) + " action " + std::to_string(actions);
      ExpectConsistent(where);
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
    EXPECT_EQ(table.Messages().back(), expected) << s;
    // Exactly one game-over message, and no hand ended after it.
    int gameOvers = 0;
    for (const std::string& m : table.Messages()) {
      gameOvers += m.find("won") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(gameOvers, 1) << s;
  }
}

}  // namespace
