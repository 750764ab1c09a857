// A whole hand played with the mouse on the real window: every domino pressed where the engine
// shows it, Puter answering each play, until the hand is counted and the next one dealt.
#include "game/rules/state.h"
#include "tests/app/main_frame/main_frame_testing.h"

namespace {

int LaidDominoes() {
  int n = 0;
  for (int arm = 1; arm <= ARM_COUNT; ++arm) n += ArmLength(arm);
  return n;
}

}  // namespace

TEST_F(MainFrameTest, AWholeHandPlayedByClicks) {
  ASSERT_NO_FATAL_FAILURE(Start());
  ASSERT_NO_FATAL_FAILURE(ClickButton("New"));
  ASSERT_EQ(g_playerTurn, 1);
  EXPECT_EQ(sounds, std::vector<int>{WAVE_SHUFFLE});
  ASSERT_TRUE(Consistent());

  // When the hand is over, every domino that reached the table or a hand from the pile has
  // landed with one sound.
  int laid = -1, drawn = -1, landings = -1;
  onBox = [&](const shell::MessageBoxCall& box) {
    if (box.text != HAND_OVER) return;
    laid = LaidDominoes();
    drawn = g_bonePileNext - FIRST_PILE_DRAW;
    landings = SoundCount(WAVE_LAND);
  };
  ASSERT_NO_FATAL_FAILURE(PlayHandToTheEnd());
  EXPECT_GE(laid, 2);
  EXPECT_EQ(landings, laid + drawn);

  // The next hand is dealt and Puter downs it.
  EXPECT_EQ(SoundCount(WAVE_SHUFFLE), 2);
  EXPECT_EQ(g_playerTurn, 1);
  EXPECT_EQ(LaidDominoes(), 1);
  EXPECT_NE(g_playerHand[6], 0);
  EXPECT_EQ(g_selectedDomino, NO_SELECTION);
  EXPECT_TRUE(Consistent());
  EXPECT_EQ(g_gameMode, 2);
}
