// Open takes exactly what play can leave between two of its steps: each file here is a real
// save with one thing changed into a state that play never reaches, or that would break the
// game once opened, and each is refused; the real save beside it is taken.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/auto_player.h"
#include "savegame/save_game_record.h"
#include "tests/game/arranged_game.h"
#include "tests/game/recording_table.h"

namespace {

constexpr std::size_t PUTER_SCORE = 407, PLAYER_SCORE = 408, PUTER_DOWNS_NEXT = 409;
constexpr std::size_t PASS_COUNT = 410, SPINNER_STATE = 411;

class ReachableStatesTest : public ::testing::Test, public GameFixture {
 protected:
  void SetUp() override {
    g_moveStep = 1.0;
    g_soundOn = 0;
  }
  // Plays seeded games by the auto player until `moment` holds on the player's move.
  std::string SavedWhen(const std::function<bool()>& moment) {
    for (unsigned s = 1; s <= 60; ++s) {
      ResetGameState();
      seed = s;
      game.OnNewGame();
      for (int actions = 0; g_playerTurn == 1 && actions < 400; ++actions) {
        if (moment()) return EncodeSaveGame();
        AutoPlayerActs(game);
      }
    }
    ADD_FAILURE() << "no seeded game reached the moment";
    return {};
  }
  static bool Opens(const std::string& bytes) {
    SaveGameRecord record;
    return DecodeSaveGame(bytes, record);
  }
};

int Laid() {
  return ArmLength(1) + ArmLength(2) + ArmLength(3) + ArmLength(4);
}

struct Change {
  const char* name;
  std::size_t offset;
  int value;
};

TEST_F(ReachableStatesTest, TheSpinnersStateMustAgreeWithTheLine) {
  const std::string beforeDown = SavedWhen([] { return Laid() == 0; });
  const std::string plainLine = SavedWhen([] { return Laid() >= 3 && g_spinnerState == 0; });
  const std::string spinner = SavedWhen([] { return g_spinnerState == 2; });
  const std::string sideArms =
      SavedWhen([] { return g_spinnerState == 3 && ArmLength(2) + ArmLength(4) > 0; });
  for (const std::string* good : {&beforeDown, &plainLine, &spinner, &sideArms}) {
    ASSERT_TRUE(Opens(*good));
  }
  struct Case {
    const char* name;
    const std::string& file;
    int state;
  };
  const Case cases[] = {
      {"an empty line with a spinner (1)", beforeDown, 1},
      {"an empty line with a spinner (2)", beforeDown, 2},
      {"an empty line with side arms open", beforeDown, 3},
      {"a spinner with no double on the line", plainLine, 2},
      {"a double on the line with no spinner", spinner, 0},
      {"side arms with dominoes before they open", sideArms, 2},
      {"no spinner state of play", spinner, 4},
  };
  for (const Case& c : cases) {
    std::string bytes = c.file;
    bytes[SPINNER_STATE] = static_cast<char>(c.state);
    EXPECT_FALSE(Opens(bytes)) << c.name;
  }
}

TEST_F(ReachableStatesTest, CountersAndScoresMustBeOnesPlayGives) {
  const std::string good = SavedWhen([] { return Laid() >= 2; });
  ASSERT_TRUE(Opens(good));
  const Change changes[] = {
      {"a second pass on the player's move", PASS_COUNT, 2},
      {"a negative pass count", PASS_COUNT, -1},
      {"who downs next is neither side", PUTER_DOWNS_NEXT, 2},
      {"a score that is no sum of fives", PLAYER_SCORE, 7},
      {"a finished game: Puter at 250", PUTER_SCORE, 250},
      {"a finished game: the player at 255", PLAYER_SCORE, 255},
  };
  for (const Change& c : changes) {
    std::string bytes = good;
    bytes[c.offset] = static_cast<char>(c.value);
    EXPECT_FALSE(Opens(bytes)) << c.name;
  }
  std::string nearlyWon = good;
  nearlyWon[PUTER_SCORE] = static_cast<char>(245);
  EXPECT_TRUE(Opens(nearlyWon)) << "245 is a score of a game in progress";
}

// The hands: a side that has gone out has ended the hand, and a hand of 21 draws no more, so
// it can only have drawn the pile empty.
TEST_F(ReachableStatesTest, HandsMustBeOnesPlayLeaves) {
  auto arranged = [](int puterHeld, int pileLeft) {
    ArrangeGame(HAND_SLOTS, puterHeld, pileLeft);
    return EncodeSaveGame();
  };
  EXPECT_TRUE(Opens(arranged(6, 0))) << "21 in hand and the pile drawn empty";
  EXPECT_FALSE(Opens(arranged(1, 5))) << "21 in hand with 5 left in the pile";
  EXPECT_FALSE(Opens(arranged(0, 6))) << "Puter has gone out";
}

// The other side of the rules: whatever real play saves on the player's move opens again.
TEST_F(ReachableStatesTest, EverySaveOfRealPlayOpens) {
  int saves = 0, games = 0;
  for (unsigned s = 1; s <= 12; ++s) {
    ResetGameState();
    seed = s;
    game.OnNewGame();
    for (int actions = 0; g_playerTurn == 1 && actions < 5000; ++actions) {
      const std::string bytes = EncodeSaveGame();
      ASSERT_TRUE(Opens(bytes)) << "seed " << s << ", action " << actions;
      ++saves;
      AutoPlayerActs(game);
    }
    games += g_playerScore >= WINNING_SCORE || g_puterScore >= WINNING_SCORE;
  }
  EXPECT_EQ(games, 12) << "each seeded game is played to its end";
  EXPECT_GT(saves, 1000);
}

}  // namespace
