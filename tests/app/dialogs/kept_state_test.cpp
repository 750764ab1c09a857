// What the game keeps in the state folder: the statistics and the game kept at Exit.
#include <QTest>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/aids/end_question.h"
#include "app/aids/kept_game.h"
#include "app/aids/statistics.h"
#include "app/aids/statistics_dialog.h"
#include "dialog_testing.h"
#include "game/puter/auto_player.h"
#include "game/puter/puter_level.h"
#include "game/testing/recording_table.h"
#include "platform/shell/state_folder.h"
#include "savegame/save_game_record.h"

namespace {

// Binary mode keeps the bytes as they are, so a kept game can be compared with its encoding. A
// missing file reads as empty text.
std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class KeptStateTest : public DialogTest, public GameFixture {};

TEST_F(KeptStateTest, StatisticsReadBackAsWrittenAndADamagedLineLosesOnlyItself) {
  Statistics s;
  s.level[PUTER_EASY] = {3, 2, 1, 2, 2, 45, 260};
  s.level[PUTER_STRONG].lost = 7;
  EXPECT_EQ(ParseStatistics(FormatStatistics(s)), s);
  // Each refused line has its own fault: a word for a number, a negative count, a trailing space,
  // no equals sign. Its field stays 0, and the valid last line shows that reading goes on after
  // them.
  const Statistics damaged = ParseStatistics(
      "easy.played=3\neasy.won=x\nstrong.lost=-2\nclassic.besthand=35 \n"
      "nonsense\nclassic.highscore=255\n");
  EXPECT_EQ(damaged.level[PUTER_EASY].played, 3);
  EXPECT_EQ(damaged.level[PUTER_EASY].won, 0);
  EXPECT_EQ(damaged.level[PUTER_STRONG].lost, 0);
  EXPECT_EQ(damaged.level[PUTER_CLASSIC].bestHand, 0);
  EXPECT_EQ(damaged.level[PUTER_CLASSIC].highScore, 255);
}

TEST_F(KeptStateTest, GamesCountWinsLossesStreaksBestHandAndHighScore) {
  struct Game {
    bool won;
    int bestHand, score;
    LevelStatistics after;
  };
  // The numbers run: played, won, lost, current streak, longest streak, best hand, high score. The
  // lost game clears the current streak but leaves the longest at 2. Its 45 still counts as best
  // hand, while its 120 leaves the high score at 255. The next win starts again at 1.
  const Game games[] = {
      {true, 30, 250, {1, 1, 0, 1, 1, 30, 250}},
      {true, 20, 255, {2, 2, 0, 2, 2, 30, 255}},
      {false, 45, 120, {3, 2, 1, 0, 2, 45, 255}},
      {true, 10, 250, {4, 3, 1, 1, 2, 45, 255}},
  };
  LevelStatistics level;
  for (const Game& g : games) {
    CountGame(level, g.won, g.bestHand, g.score);
    EXPECT_EQ(level, g.after) << level.played;
  }
}

TEST_F(KeptStateTest, AGameEndedIsWrittenForItsLevelWithItsBestHand) {
  GameRecord record;
  // Each deal is told the scores so far, the player's first, so a hand is worth the difference:
  // 250 - 55 = 195 for the last. No deal follows that one, so GameEnded has to count it.
  record.HandDealt(0, 0);
  record.HandDealt(40, 0);                // the first hand: 40
  record.HandDealt(55, 30);               // 15
  record.GameEnded(PUTER_EASY, 250, 60);  // the last hand: 195
  Statistics s = LoadStatistics();
  EXPECT_EQ(s.level[PUTER_EASY], (LevelStatistics{1, 1, 0, 1, 1, 195, 250}));
  EXPECT_EQ(s.level[PUTER_CLASSIC], LevelStatistics{});
  // An opened game's hand counts from where it was opened; Puter's win is a loss.
  record.GameOpened(100);
  // This hand is worth 120 - 100 = 20, so 195 stays the best. The loss clears the current streak
  // and leaves the longest at 1.
  record.GameEnded(PUTER_EASY, 120, 250);
  s = LoadStatistics();
  EXPECT_EQ(s.level[PUTER_EASY], (LevelStatistics{2, 1, 1, 0, 1, 195, 250}));
  // The path must begin with the test's own folder, or the player's real statistics would be
  // overwritten.
  EXPECT_EQ(StatisticsPath().rfind(configHome.path().toStdString(), 0), 0u);
}

TEST_F(KeptStateTest, TheDialogShowsTheRecordAndResetsItOnlyAfterYes) {
  Statistics s;
  s.level[PUTER_STRONG] = {5, 1, 4, 0, 1, 25, 150};
  std::string error;
  // Saved before the dialog is made, which fills its fields from the file.
  ASSERT_TRUE(SaveStatistics(s, error)) << error;
  bool answer = false;
  int asked = 0;
  // The hook holds answer by reference, so changing it between the clicks changes the reply.
  ScopedQuestionHook hook([&](const std::string&) {
    ++asked;
    return answer;
  });
  CStatisticsDialog dialog;
  EXPECT_EQ(dialog.Value(PUTER_STRONG, 0)->text(), QStringLiteral("5"));
  EXPECT_EQ(dialog.Value(PUTER_STRONG, 6)->text(), QStringLiteral("150"));
  EXPECT_EQ(dialog.Value(PUTER_EASY, 0)->text(), QStringLiteral("0"));
  QTest::mouseClick(dialog.ResetButton(), Qt::LeftButton);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(LoadStatistics(), s);
  answer = true;
  QTest::mouseClick(dialog.ResetButton(), Qt::LeftButton);
  EXPECT_EQ(LoadStatistics(), Statistics{});
  // The open dialog must show the reset too, not just the file.
  EXPECT_EQ(dialog.Value(PUTER_STRONG, 0)->text(), QStringLiteral("0"));
}

TEST_F(KeptStateTest, OnlyAGameInProgressIsKeptAndAnUnreadableOneIsSetAside) {
  std::string error;
  // Nothing in progress: nothing kept.
  ASSERT_TRUE(KeepGameAtExit(error)) << error;
  EXPECT_FALSE(std::filesystem::exists(KeptGamePath()));
  g_moveStep = 1.0;
  game.OnNewGame();
  AutoPlayerActs(game);  // the down, and Puter's answer
  // The game must have reached the player's turn, or the steps below would not be keeping a game
  // in progress.
  ASSERT_EQ(g_playerTurn, 1);
  ASSERT_TRUE(KeepGameAtExit(error)) << error;
  // Read now because opening the game removes the file; the text is used again at the end.
  const std::string kept = ReadText(KeptGamePath());
  // The encoding is made from the current globals, so it is compared before they are reset.
  EXPECT_EQ(kept, EncodeSaveGame());
  const int hand = g_playerHand[0];
  // With the hand cleared, the old domino can come back only from the file.
  ResetGameState();
  EXPECT_TRUE(OpenKeptGame(game));
  EXPECT_EQ(g_playerHand[0], hand);
  EXPECT_FALSE(std::filesystem::exists(KeptGamePath())) << "taken once opened";

  std::ofstream(KeptGamePath(), std::ios::binary) << "not a game";
  ResetGameState();
  EXPECT_FALSE(OpenKeptGame(game));
  // A refused file must leave the reset state as it was, with no part of a game loaded.
  EXPECT_EQ(g_playerHand[0], 0);
  EXPECT_FALSE(std::filesystem::exists(KeptGamePath()));
  // The unreadable bytes are moved to a numbered name and not thrown away.
  EXPECT_EQ(ReadText(KeptGamePath() + ".unreadable-1"), "not a game");
  // A finished game removes what was kept before.
  std::ofstream(KeptGamePath(), std::ios::binary) << kept;
  // No game is in progress now, although a valid kept file lies in the folder. Leaving it would
  // bring the old game back at the next start.
  ResetGameState();
  ASSERT_TRUE(KeepGameAtExit(error)) << error;
  EXPECT_FALSE(std::filesystem::exists(KeptGamePath()));
}

}  // namespace
