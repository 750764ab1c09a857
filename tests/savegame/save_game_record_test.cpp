#include "savegame/save_game_record.h"

#include <gtest/gtest.h>

#include <functional>

#include "game/testing/dominoes.h"
#include "game/testing/recording_table.h"

namespace {

class SaveGameRecordTest : public ::testing::Test, public GameFixture {
 protected:
  // A game in progress: the deal of seed 3 with the down played.
  std::string InProgress() {
    g_moveStep = 1.0;
    g_soundOn = 0;
    seed = 3;
    game.OnNewGame();
    game.OnDominoClicked(g_playerSlot[0]);
    return EncodeSaveGame();
  }
  static unsigned char At(const std::string& bytes, std::size_t offset) {
    return static_cast<unsigned char>(bytes[offset]);
  }
};

TEST_F(SaveGameRecordTest, FieldsLieAtTheirOffsets) {
  Arm(1)[0] = {D(2, 3), 2, 3, {}, 0};
  Arm(3)[1] = {D(1, 2), 2, 1, {}, 0};
  Arm(4)[27] = {D(6, 6), 6, 6, {}, 0};
  g_puterHand[0] = 9;
  g_playerHand[0] = 10;
  g_playerHand[20] = 28;
  g_bonePile[1] = 5;
  g_bonePile[28] = 17;
  g_puterScore = 200;
  g_playerScore = 300;
  g_puterDownsNext = 1;
  g_passCount = 1;
  g_spinnerState = 3;
  g_openEnd[0] = 3;
  g_openEnd[1] = 7;
  g_openEnd[3] = 5;
  g_bonePileNext = 29;
  const std::string bytes = EncodeSaveGame();
  ASSERT_EQ(bytes.size(), 417u);
  struct Case {
    std::size_t offset;
    unsigned char value;
  };
  const Case cases[] = {
      {0, static_cast<unsigned char>(D(2, 3))},
      {1, 2},
      {2, 3},
      {12 + 6, static_cast<unsigned char>(D(1, 2))},
      {12 + 7, 2},
      {12 + 8, 1},
      {12 * 27 + 9, 28},
      {12 * 27 + 10, 6},
      {12 * 27 + 11, 6},
      {336, 9},
      {337, 10},
      {336 + 41, 28},
      {378, 0},
      {379, 5},
      {406, 17},
      {407, 200},
      {408, 300 & 0xFF},
      {409, 1},
      {410, 1},
      {411, 3},
      {412, 3},
      {413, 7},
      {414, 0},
      {415, 5},
      {416, 29},
  };
  for (const Case& c : cases) EXPECT_EQ(At(bytes, c.offset), c.value) << "offset " << c.offset;
  EXPECT_EQ(ArmFieldOffset(27, 4, 2), 335u);
}

TEST_F(SaveGameRecordTest, ScoresReadBackUnsigned) {
  std::string bytes = InProgress();
  bytes[407] = static_cast<char>(200);
  bytes[408] = static_cast<char>(245);
  SaveGameRecord r;
  ASSERT_TRUE(DecodeSaveGame(bytes, r));
  EXPECT_EQ(r.puterScore, 200);
  EXPECT_EQ(r.playerScore, 245);
}

TEST_F(SaveGameRecordTest, SavingBeforeTheFirstGameWritesAnEmptyTableThatIsRefused) {
  const std::string bytes = EncodeSaveGame();
  ASSERT_EQ(bytes.size(), 417u);
  for (std::size_t i = 0; i < bytes.size(); ++i) EXPECT_EQ(bytes[i], 0) << i;
  SaveGameRecord r;
  EXPECT_FALSE(DecodeSaveGame(bytes, r));
}

TEST_F(SaveGameRecordTest, FilesThatCannotBePlayedOnAreRefused) {
  const std::string good = InProgress();
  SaveGameRecord r;
  ASSERT_TRUE(DecodeSaveGame(good, r));
  const int down = Arm(1)[0].domino;

  struct Case {
    const char* name;
    std::function<void(std::string&)> damage;
  };
  const Case cases[] = {
      {"short", [](std::string& b) { b.pop_back(); }},
      {"long", [](std::string& b) { b.push_back('\0'); }},
      {"empty", [](std::string& b) { b.clear(); }},
      {"domino number 29", [](std::string& b) { b[0] = 29; }},
      {"negative domino", [](std::string& b) { b[336] = static_cast<char>(-1); }},
      {"pip value 7", [](std::string& b) { b[1] = 7; }},
      {"pip value in an empty record", [](std::string& b) { b[12 * 5 + 4] = 9; }},
      {"pile index 30", [](std::string& b) { b[416] = 30; }},
      {"pile index below the deal", [](std::string& b) { b[416] = 14; }},
      {"pile not a permutation", [](std::string& b) { b[379] = b[380]; }},
      {"pile entry 0 out of range", [](std::string& b) { b[378] = 40; }},
      {"a domino in two places", [down](std::string& b) { b[337] = static_cast<char>(down); }},
      {"a domino in no place", [](std::string& b) { b[0] = 0; }},
      {"a gap in an arm",
       [down](std::string& b) {
         b[0] = 0;
         b[12] = static_cast<char>(down);
       }},
      {"a gap in a hand",
       [](std::string& b) {
         std::swap(b[336 + 1], b[336 + 2 * 10 + 1]);  // player's slot 0 to slot 10
       }},
  };
  for (const Case& c : cases) {
    std::string bytes = good;
    c.damage(bytes);
    SaveGameRecord untouched{};
    untouched.puterScore = -5;
    EXPECT_FALSE(DecodeSaveGame(bytes, untouched)) << c.name;
    EXPECT_EQ(untouched.puterScore, -5) << c.name;
  }
}

}  // namespace
