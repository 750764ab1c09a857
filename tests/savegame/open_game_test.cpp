#include "savegame/open_game.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>

#include "game/puter/auto_player.h"
#include "game/testing/consistency.h"
#include "game/testing/recording_table.h"

namespace {

// Everything Open restores or recomputes, copied out of the game state.
struct Snapshot {
  PlacedDomino arms[ARM_COUNT][ARM_RECORDS];
  int openEnd[ARM_COUNT], armBend[ARM_COUNT];
  C3dTriple cursor[ARM_COUNT], armEnd[ARM_COUNT];
  int playerHand[HAND_SLOTS], puterHand[HAND_SLOTS], bonePile[BONE_PILE_ENTRIES];
  int bonePileNext, playerScore, puterScore, puterDownsNext, passCount, spinnerState;

  static Snapshot Take() {
    Snapshot s;
    for (int a = 0; a < ARM_COUNT; ++a) {
      for (int i = 0; i < ARM_RECORDS; ++i) s.arms[a][i] = g_arms[a][i];
      s.openEnd[a] = g_openEnd[a];
      s.armBend[a] = g_armBend[a];
      s.cursor[a] = g_armCursor[a];
      s.armEnd[a] = g_armEnd[a];
    }
    for (int k = 0; k < HAND_SLOTS; ++k) {
      s.playerHand[k] = g_playerHand[k];
      s.puterHand[k] = g_puterHand[k];
    }
    for (int i = 0; i < BONE_PILE_ENTRIES; ++i) s.bonePile[i] = g_bonePile[i];
    s.bonePileNext = g_bonePileNext;
    s.playerScore = g_playerScore;
    s.puterScore = g_puterScore;
    s.puterDownsNext = g_puterDownsNext;
    s.passCount = g_passCount;
    s.spinnerState = g_spinnerState;
    return s;
  }
};

void ExpectSameSpot(const C3dTriple& a, const C3dTriple& b, const std::string& what) {
  EXPECT_EQ(a.x, b.x) << what;
  EXPECT_EQ(a.y, b.y) << what;
  EXPECT_EQ(a.z, b.z) << what;
}

class OpenGameTest : public ::testing::Test, public GameFixture {
 protected:
  // Saves, wipes the state and the table, opens, and compares field by field.
  void RoundTrip(const std::string& where) {
    const Snapshot saved = Snapshot::Take();
    const std::string bytes = EncodeSaveGame();
    ResetGameState();
    table.BuildTableScene();
    g_gameMode = 2;

    SaveGameRecord record;
    ASSERT_TRUE(DecodeSaveGame(bytes, record)) << where;
    RestoreGame(game, record);

    for (int a = 0; a < ARM_COUNT; ++a) {
      const std::string arm = where + " arm " + std::to_string(a + 1);
      for (int i = 0; i < ARM_RECORDS && saved.arms[a][i].domino != 0; ++i) {
        const PlacedDomino& s = saved.arms[a][i];
        const PlacedDomino& r = g_arms[a][i];
        EXPECT_EQ(r.domino, s.domino) << arm;
        EXPECT_EQ(r.nearEnd, s.nearEnd) << arm;
        EXPECT_EQ(r.farEnd, s.farEnd) << arm;
        ExpectSameSpot(r.position, s.position, arm);
        EXPECT_EQ(r.angle, s.angle) << arm;
        // The shape stands where its record says, turned by its angle, face up.
        ExpectSameSpot(table.GetDominoPosition(r.domino), s.position, arm + " shape");
        EXPECT_EQ(table.ZAngle(r.domino), s.angle) << arm;
        EXPECT_TRUE(table.FaceUp(r.domino)) << arm;
      }
      EXPECT_EQ(g_openEnd[a], saved.openEnd[a]) << arm;
      EXPECT_EQ(g_armBend[a], saved.armBend[a]) << arm;
      ExpectSameSpot(g_armCursor[a], saved.cursor[a], arm + " cursor");
      // The click target of an empty arm is an off-table point whose y is never set.
      EXPECT_EQ(g_armEnd[a].x, saved.armEnd[a].x) << arm;
      if (ArmLength(a + 1) > 0) {
        EXPECT_EQ(g_armEnd[a].y, saved.armEnd[a].y) << arm;
      }
    }
    for (int k = 0; k < HAND_SLOTS; ++k) {
      EXPECT_EQ(g_playerHand[k], saved.playerHand[k]) << where;
      EXPECT_EQ(g_puterHand[k], saved.puterHand[k]) << where;
      if (g_puterHand[k] != 0) {
        EXPECT_FALSE(table.FaceUp(g_puterHand[k])) << where;
      }
    }
    for (int i = 0; i < BONE_PILE_ENTRIES; ++i) EXPECT_EQ(g_bonePile[i], saved.bonePile[i]);
    EXPECT_EQ(g_bonePileNext, saved.bonePileNext);
    EXPECT_EQ(g_playerScore, saved.playerScore);
    EXPECT_EQ(g_puterScore, saved.puterScore);
    EXPECT_EQ(g_puterDownsNext, saved.puterDownsNext);
    EXPECT_EQ(g_passCount, saved.passCount);
    EXPECT_EQ(g_spinnerState, saved.spinnerState);
    EXPECT_EQ(g_playerTurn, 1);
    EXPECT_EQ(g_selectedDomino, NO_SELECTION);
    EXPECT_EQ(g_drawCount, 0);
    EXPECT_EQ(table.panes[PANE_STATUS], "Status: Game opened");
    EXPECT_TRUE(GameIsConsistent(table)) << where;
  }
};

TEST_F(OpenGameTest, RoundTripsAtTheMomentsThatMatter) {
  std::set<std::string> seen;
  for (unsigned s = 1; s <= 40 && seen.size() < 4; ++s) {
    ResetGameState();
    seed = s;
    g_soundOn = 0;
    g_moveStep = 1.0;
    game.OnNewGame();
    for (int actions = 0; g_playerTurn == 1 && actions < 400; ++actions) {
      std::string moment;
      const int laid = ArmLength(1) + ArmLength(2) + ArmLength(3) + ArmLength(4);
      if (laid == 1 && g_spinnerState == 0) moment = "right after the down";
      if (g_spinnerState == 2 && ArmLength(3) == 0) moment = "after the spinner";
      if (g_spinnerState == 3 && ArmLength(2) + ArmLength(4) == 0) moment = "side arms open, empty";
      if (laid >= 14) moment = "late in a hand";
      if (!moment.empty() && seen.insert(moment).second) {
        RoundTrip(moment + ", seed " + std::to_string(s));
        // Play goes on from the opened game.
        ASSERT_TRUE(GameIsConsistent(table));
      }
      AutoPlayerActs(game);
      ASSERT_TRUE(GameIsConsistent(table)) << "seed " << s;
    }
  }
  EXPECT_EQ(seen.size(), 4u);
}

TEST_F(OpenGameTest, DamagedFilesAreRefusedOrGiveAConsistentGame) {
  g_soundOn = 0;
  g_moveStep = 1.0;
  seed = 11;
  game.OnNewGame();
  for (int i = 0; i < 12 && g_playerTurn == 1; ++i) AutoPlayerActs(game);
  const std::string good = EncodeSaveGame();

  std::mt19937 rng(2026);
  int accepted = 0;
  for (int trial = 0; trial < 3000; ++trial) {
    std::string bytes = good;
    switch (trial % 3) {
      case 0:  // truncated
        bytes.resize(rng() % good.size());
        break;
      case 1:  // random bytes
        for (char& c : bytes) c = static_cast<char>(rng());
        break;
      default:  // a few flipped bytes of a good file
        for (unsigned n = 1 + rng() % 3; n > 0; --n)
          bytes[rng() % bytes.size()] ^= 1 << (rng() % 8);
    }
    SaveGameRecord record;
    if (!DecodeSaveGame(bytes, record)) continue;
    ++accepted;
    RestoreGame(game, record);
    ASSERT_TRUE(GameIsConsistent(table)) << "trial " << trial;
    for (int i = 0; i < 3 && g_playerTurn == 1; ++i) AutoPlayerActs(game);
    ASSERT_TRUE(GameIsConsistent(table)) << "trial " << trial;
  }
  // Flips of bytes that Open does not read leave a good game.
  EXPECT_GT(accepted, 50);
}

}  // namespace
