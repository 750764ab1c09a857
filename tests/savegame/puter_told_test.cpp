// The game frame's Puter is told of New, of an opened game and of everything the table is told,
// and the strong Puter's record of the player's draws and passes comes from that alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/puter/auto_player.h"
#include "game/puter/puter_level.h"
#include "game/testing/recording_table.h"
#include "savegame/open_game.h"
#include "savegame/save_game_record.h"

namespace {

unsigned handSeed = 0;
unsigned NextHandSeed() {
  return handSeed++ * 2654435761u;
}

class PuterToldTest : public ::testing::Test, public GameFixture {
 public:
  PuterToldTest() : previous(SetShuffleSeedSource(NextHandSeed)) {
    g_puterLevel = PUTER_STRONG;
    g_soundOn = 0;
    g_moveStep = 1.0;
  }
  ~PuterToldTest() override {
    SetShuffleSeedSource(previous);
    g_puterLevel = PUTER_CLASSIC;
  }

  const PublicRecord& Record() { return dynamic_cast<StrongPuter&>(game.Puter()).record(); }

  // The game saved now, opened again.
  void OpenSavedNow() {
    SaveGameRecord record;
    ASSERT_TRUE(DecodeSaveGame(EncodeSaveGame(), record));
    RestoreGame(game, record);
  }

  // Plays on by the auto player until the strong Puter knows something of the player's hand.
  void PlayUntilItKnowsSomething(unsigned seed) {
    ResetGameState();
    handSeed = seed;
    game.OnNewGame();
    for (int actions = 0; g_playerTurn == 1 && !ClaimsVoids(Record()); ++actions) {
      ASSERT_LT(actions, 5000);
      AutoPlayerActs(game);
    }
    ASSERT_EQ(g_playerTurn, 1) << "the game ended before the player drew or passed";
  }

  static bool ClaimsVoids(const PublicRecord& record) {
    const FairView view = record.Observe();
    return std::any_of(view.otherVoids, view.otherVoids + HAND_SLOTS,
                       [](std::uint8_t v) { return v != 0; });
  }

  ShuffleSeedSource previous;
};

TEST_F(PuterToldTest, NewAndOpenLeaveNoTraceOfTheLastGame) {
  struct Ending {
    const char* name;
    void (*act)(PuterToldTest&);
    void (*told)(StrongPuter&);  // what a strong Puter that saw nothing before is told of it
  };
  const Ending endings[] = {
      // The player downs first in a new game: only the deal has happened.
      {"New", [](PuterToldTest& t) { t.game.OnNewGame(); },
       [](StrongPuter& p) {
         p.NewGame();
         p.Told({PlayEvent::DEALT});
       }},
      // The very game in play, saved and opened: the file does not say who drew when.
      {"Open", [](PuterToldTest& t) { t.OpenSavedNow(); }, [](StrongPuter& p) { p.GameOpened(); }},
  };
  for (const Ending& e : endings) {
    for (unsigned seed : {7000u, 9000u}) {
      PlayUntilItKnowsSomething(seed);
      if (HasFatalFailure()) return;
      e.act(*this);
      StrongPuter fresh;
      e.told(fresh);
      EXPECT_EQ(Record(), fresh.record()) << e.name << ", seed " << seed;
      EXPECT_FALSE(ClaimsVoids(Record())) << e.name << ", seed " << seed;
    }
  }
}

// At every moment of whole games, with draws that a player may make holding a play, New in the
// middle of a game and its own save opened again, the record is what a record told only what
// the table was told, as it was told it, holds.
TEST_F(PuterToldTest, ItsRecordIsBuiltFromWhatTheTableIsTold) {
  PublicRecord shown(Side::PUTER);
  table.onReport = [&shown](const PlayReport& report) { shown.Told(report); };
  int compared = 0, knowing = 0;
  for (unsigned s = 1; s <= 6; ++s) {
    ResetGameState();
    handSeed = s * 1000;
    shown.Forget();
    game.OnNewGame();
    for (int actions = 0; g_playerTurn == 1; ++actions) {
      ASSERT_LT(actions, 5000) << "seed " << s << " does not end";
      if (actions == 150 && s % 2 == 0) {
        shown.Forget();
        game.OnNewGame();
      } else if (actions % 40 == 39) {
        OpenSavedNow();
        shown.Restart();
      } else if (actions % 3 == 0 && !BonePileEmpty()) {
        game.OnDrawDomino();
      } else {
        AutoPlayerActs(game);
      }
      ASSERT_EQ(Record(), shown) << "seed " << s << ", action " << actions;
      ++compared;
      knowing += ClaimsVoids(shown);
    }
  }
  EXPECT_GT(compared, 500);
  EXPECT_GT(knowing, 100);
}

// A level chosen in the middle of a game plays from Puter's next move, knowing only what the
// table shows from then on.
TEST_F(PuterToldTest, ALevelChosenMidGameTakesTheGameAsItStands) {
  PlayUntilItKnowsSomething(7000);
  g_puterLevel = PUTER_CLASSIC;
  EXPECT_EQ(dynamic_cast<StrongPuter*>(&game.Puter()), nullptr);
  g_puterLevel = PUTER_STRONG;
  StrongPuter fresh;
  fresh.GameOpened();
  EXPECT_EQ(Record(), fresh.record());
}

}  // namespace
