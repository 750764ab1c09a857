// Open takes exactly what play can leave between two of its steps: each file here is a real
// save with one thing changed into a state that play never reaches, or that would break the
// game once opened, and each is refused; the real save beside it is taken.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/puter/auto_player.h"
#include "game/puter/puter_level.h"
#include "game/testing/arranged_game.h"
#include "game/testing/recording_table.h"
#include "savegame/open_game.h"
#include "savegame/save_game_record.h"
#include "tests/savegame/unreachable_saves.h"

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

// Every hand of a game is dealt from its own seed, as the clock gives each hand its own.
unsigned handSeed = 0;
unsigned NextHandSeed() {
  return handSeed++;
}

// Whole games, with seed + k for the k-th hand, at either level; `atMove` sees every moment the
// player is to move. An eager player also draws every third move while the pile lasts, even
// before the down or holding a domino that plays, as a person may.
class WholeGamesTest : public ReachableStatesTest {
 protected:
  WholeGamesTest() : previous(SetShuffleSeedSource(NextHandSeed)) {}
  ~WholeGamesTest() override {
    SetShuffleSeedSource(previous);
    g_puterLevel = PUTER_CLASSIC;
  }
  void PlayGames(unsigned games, int level, const std::function<void()>& atMove,
                 bool eager = false) {
    for (unsigned s = 1; s <= games; ++s) {
      ResetGameState();
      g_puterLevel = level;
      handSeed = s * 1000;
      g_moveStep = 1.0;
      g_soundOn = 0;
      game.OnNewGame();
      for (int actions = 0; g_playerTurn == 1; ++actions) {
        ASSERT_LT(actions, 5000) << "seed " << s << " does not end";
        atMove();
        if (eager && actions % 3 == 0 && !BonePileEmpty()) {
          game.OnDrawDomino();
        } else {
          AutoPlayerActs(game);
        }
        table.ClearEvents();
      }
      EXPECT_TRUE(g_playerScore >= WINNING_SCORE || g_puterScore >= WINNING_SCORE) << "seed " << s;
    }
  }
  ShuffleSeedSource previous;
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

// Every save of many whole games, at every step, opens; and the game it opens saves as the same
// bytes, so nothing in the file is taken other than as play left it.
TEST_F(WholeGamesTest, EverySaveOfWholeGamesOpensAsItWasWritten) {
  for (int level : {PUTER_CLASSIC, PUTER_STRONG}) {
    for (bool eager : {false, true}) {
      std::vector<std::string> saves;
      PlayGames(
          level == PUTER_STRONG ? 4 : 40, level,
          [&] {
            saves.push_back(EncodeSaveGame());
            ASSERT_TRUE(Opens(saves.back()))
                << PuterLevelText(level) << (eager ? ", eager" : "") << ", save " << saves.size();
          },
          eager);
      for (const std::string& bytes : saves) {
        SaveGameRecord record;
        ASSERT_TRUE(DecodeSaveGame(bytes, record));
        RestoreGame(game, record);
        table.ClearEvents();
        ASSERT_EQ(EncodeSaveGame(), bytes) << PuterLevelText(level);
      }
      EXPECT_GT(saves.size(), level == PUTER_STRONG ? 200u : 2000u);
    }
  }
}

// Each kind of change, at every moment of play it applies to, makes a save that Open refuses,
// while the save it was made from opens.
TEST_F(WholeGamesTest, OpenRefusesWhatTheDealAndThePlaysCannotLeave) {
  std::vector<int> made(UNREACHABLE_SAVE_KINDS, 0), opened(UNREACHABLE_SAVE_KINDS, 0);
  PlayGames(300, PUTER_CLASSIC, [&] {
    const std::string save = EncodeSaveGame();
    ASSERT_TRUE(Opens(save));
    for (int i = 0; i < UNREACHABLE_SAVE_KINDS; ++i) {
      const std::string changed = UNREACHABLE_SAVES[i].change(save);
      if (changed.empty()) continue;
      ++made[i];
      opened[i] += Opens(changed);
    }
  });
  for (int i = 0; i < UNREACHABLE_SAVE_KINDS; ++i) {
    EXPECT_GT(made[i], 0) << "no moment of play for: " << UNREACHABLE_SAVES[i].why;
    EXPECT_EQ(opened[i], 0) << UNREACHABLE_SAVES[i].why << ": opened " << opened[i] << " of "
                            << made[i];
  }
}

}  // namespace
