#include <gtest/gtest.h>

#include "game/testing/dominoes.h"
#include "game/testing/recording_table.h"

namespace {

class PlayerInputTest : public ::testing::Test, public GameFixture {
 protected:
  void SetUp() override {
    g_moveStep = 1.0;
    g_soundOn = 0;
    seed = 7;
    game.OnNewGame();
    table.ClearEvents();
  }
  float Z(int domino) { return table.GetDominoPosition(domino).z; }
};

TEST_F(PlayerInputTest, TheFirstClickOnAnEmptyLinePlaysTheDown) {
  const int down = g_playerHand[2];
  game.OnDominoClicked(g_playerSlot[2]);
  EXPECT_EQ(Arm(1)[0].domino, down);
  EXPECT_EQ(g_playerHand[6], 0);  // the gap was closed
  EXPECT_NE(g_playerHand[2], down);
  // Puter answered, and it is the player's turn again.
  EXPECT_EQ(g_playerTurn, 1);
}

TEST_F(PlayerInputTest, SelectingLiftsTheNewDominoAndLowersTheOldOne) {
  game.OnDominoClicked(g_playerSlot[0]);  // the down
  const int a = g_playerHand[0], b = g_playerHand[1];
  game.OnDominoClicked(g_playerSlot[0]);
  EXPECT_EQ(g_selectedDomino, a);
  EXPECT_EQ(Z(a), LIFTED_Z);
  game.OnDominoClicked(g_playerSlot[1]);
  EXPECT_EQ(g_selectedDomino, b);
  EXPECT_EQ(Z(a), TABLE_Z);
  EXPECT_EQ(Z(b), LIFTED_Z);
  // A press on the selected domino lifts and then lowers it: it stays selected at 19.
  game.OnDominoClicked(g_playerSlot[1]);
  EXPECT_EQ(g_selectedDomino, b);
  EXPECT_EQ(Z(b), TABLE_Z);
}

TEST_F(PlayerInputTest, PressesThatAreNotOnAHandSlotOrAClickTargetDoNothing) {
  game.OnDominoClicked(g_playerSlot[0]);
  table.ClearEvents();
  game.OnDominoClicked(g_puterSlot[0]);            // Puter's hand
  game.OnDominoClicked(C3dTriple(0.25, 3.0, 19));  // empty table
  game.OnDominoClicked(g_armEnd[0]);               // a click target, but nothing selected
  EXPECT_TRUE(table.events.empty());
  g_playerTurn = 0;
  game.OnDominoClicked(g_playerSlot[1]);  // not the player's turn
  EXPECT_TRUE(table.events.empty());
  EXPECT_EQ(g_selectedDomino, NO_SELECTION);
}

TEST_F(PlayerInputTest, ALoneDownSendsANonMatchingDominoToArm3) {
  // Put the down 2-5 and give the player 2-6 (matches arm 3's 2, not arm 1's 5) and 5-6.
  ResetGameState();
  g_moveStep = 1.0;
  g_soundOn = 0;
  FreshLine();
  game.PlaceDomino(D(2, 5), g_playerSlot[9], 1);
  game.PlayDomino(D(2, 5), 1, 0);
  const int hand[] = {D(2, 6), D(5, 6), D(0, 1)};
  for (int k = 0; k < 3; ++k) {
    g_playerHand[k] = hand[k];
    game.PlaceDomino(hand[k], g_playerSlot[k], 1);
  }
  g_puterHand[0] = D(3, 3);
  game.PlaceDomino(D(3, 3), g_puterSlot[0], 0);
  g_playerTurn = 1;
  g_selectedDomino = NO_SELECTION;
  g_bonePileNext = BONE_PILE_ENTRIES;  // nothing left to draw

  game.OnDominoClicked(g_playerSlot[2]);  // 0-1 fits neither end
  game.OnDominoClicked(g_armEnd[0]);
  EXPECT_EQ(table.Messages(), std::vector<std::string>{"That domino won't play there!"});
  EXPECT_EQ(Z(D(0, 1)), LIFTED_Z);  // the refused domino stays lifted and selected
  EXPECT_EQ(g_selectedDomino, D(0, 1));

  game.OnDominoClicked(g_playerSlot[0]);  // 2-6
  game.OnDominoClicked(g_armEnd[0]);
  EXPECT_EQ(Arm(3)[0].domino, D(2, 6));
  EXPECT_EQ(ArmLength(1), 1);
}

}  // namespace
