#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "game/testing/dominoes.h"
#include "game/testing/recording_table.h"
#include "platform/core/message_types.h"

namespace {

// Puter's remaining dominoes are turned over, each rendered, before the hand is counted.
int TurnsBeforeTheNextDeal(const RecordingTable& table, int domino) {
  int turns = 0;
  for (const TableEvent& e : table.events) {
    if (e.kind == TableEvent::Build) break;
    if (e.kind == TableEvent::Transform && e.domino == domino && e.value == 1) ++turns;
  }
  return turns;
}

class TurnFlowTest : public ::testing::Test, public GameFixture {
 protected:
  void SetUp() override {
    g_moveStep = 1.0;
    g_soundOn = 1;
  }
  std::vector<int> Sounds() const {
    std::vector<int> out;
    for (const TableEvent& e : table.Events(TableEvent::Sound)) out.push_back(e.value);
    return out;
  }
  // A table with the down 6-6 and hands chosen by the test; the pile holds `pile`.
  void Position(const std::vector<int>& player, const std::vector<int>& puter,
                const std::vector<int>& pile) {
    FreshLine();
    for (size_t k = 0; k < player.size(); ++k) {
      g_playerHand[k] = player[k];
      game.PlaceDomino(player[k], g_playerSlot[k], 1);
    }
    for (size_t k = 0; k < puter.size(); ++k) {
      g_puterHand[k] = puter[k];
      game.PlaceDomino(puter[k], g_puterSlot[k], 0);
    }
    g_bonePileNext = BONE_PILE_ENTRIES - static_cast<int>(pile.size());
    for (size_t i = 0; i < pile.size(); ++i) g_bonePile[g_bonePileNext + i] = pile[i];
    game.PlaceDomino(D(6, 6), g_playerSlot[20], 1);
    game.PlayDomino(D(6, 6), 1, 0);
    g_spinnerState = 2;
    g_playerTurn = 1;
    g_drawCount = 0;
    table.ClearEvents();
    clock.sleeps.clear();
  }
};

TEST_F(TurnFlowTest, ShuffleIsAPermutationForEverySeed) {
  for (unsigned s = 0; s < 200; ++s) {
    seed = s;
    game.ShuffleAndDeal();
    std::set<int> seen(g_bonePile + 1, g_bonePile + BONE_PILE_ENTRIES);
    EXPECT_EQ(g_bonePile[0], 0);
    EXPECT_EQ(seen.size(), 28u) << "seed " << s;
    EXPECT_EQ(*seen.begin(), 1);
    EXPECT_EQ(*seen.rbegin(), 28);
    for (int k = 0; k < 7; ++k) {
      EXPECT_EQ(g_puterHand[k], g_bonePile[2 * k + 1]);
      EXPECT_EQ(g_playerHand[k], g_bonePile[2 * k + 2]);
    }
    EXPECT_EQ(g_bonePileNext, 15);
  }
}

// A change to the shuffle changes every saved game's future and every seeded test: these
// deals are pinned.
TEST_F(TurnFlowTest, PinnedSeedsDealPinnedPiles) {
  struct Deal {
    unsigned seed;
    std::vector<int> pile;  // entries 1 to 28
  };
  const Deal deals[] = {
      {1, {16, 19, 10, 20, 2, 4,  11, 17, 18, 3, 7,  12, 28, 15,
           25, 23, 1,  27, 6, 24, 26, 8,  21, 9, 14, 5,  22, 13}},
      {3, {19, 6,  1,  14, 9,  13, 2,  15, 5, 24, 26, 21, 10, 12,
           7,  16, 18, 3,  27, 11, 25, 17, 8, 4,  22, 20, 23, 28}},
      {7, {6,  20, 4,  16, 2, 12, 11, 26, 5,  22, 18, 28, 7, 3,
           27, 23, 25, 21, 1, 10, 19, 14, 17, 13, 24, 15, 8, 9}},
      {2026, {14, 9,  28, 6, 11, 8,  24, 21, 2,  16, 19, 1,  22, 12,
              7,  15, 26, 3, 18, 23, 27, 17, 13, 5,  10, 20, 4,  25}},
  };
  for (const Deal& d : deals) {
    seed = d.seed;
    game.ShuffleAndDeal();
    EXPECT_EQ(std::vector<int>(g_bonePile + 1, g_bonePile + BONE_PILE_ENTRIES), d.pile)
        << "seed " << d.seed;
  }
}

TEST_F(TurnFlowTest, TheSameSeedDealsTheSameGame) {
  seed = 12345;
  game.ShuffleAndDeal();
  std::vector<int> first(g_bonePile, g_bonePile + BONE_PILE_ENTRIES);
  game.ShuffleAndDeal();
  EXPECT_EQ(std::vector<int>(g_bonePile, g_bonePile + BONE_PILE_ENTRIES), first);
  seed = 12346;
  game.ShuffleAndDeal();
  EXPECT_NE(std::vector<int>(g_bonePile, g_bonePile + BONE_PILE_ENTRIES), first);
}

TEST_F(TurnFlowTest, NewGameDealsAndThePlayerDownsFirst) {
  game.OnNewGame();
  EXPECT_EQ(table.Events(TableEvent::Pane)[2].text, "Status: Shuffling...");
  EXPECT_EQ(table.panes[PANE_STATUS], "Status: Player's down");
  EXPECT_EQ(Sounds(), std::vector<int>{WAVE_SHUFFLE});
  EXPECT_EQ(g_gameMode, 2);
  EXPECT_EQ(g_playerTurn, 1);
  EXPECT_EQ(g_selectedDomino, NO_SELECTION);
  EXPECT_EQ(g_drawCount, 0);
  for (int k = 0; k < HAND_SLOTS; ++k) {
    EXPECT_EQ(g_playerHand[k] != 0, k < 7);
    EXPECT_EQ(g_puterHand[k] != 0, k < 7);
  }
  for (int a = 0; a < ARM_COUNT; ++a) EXPECT_EQ(g_openEnd[a], END_CLOSED);
  // Both hands are on the table: the player's face up, Puter's face down.
  EXPECT_EQ(table.Count(TableEvent::Place), 14);
  for (int k = 0; k < 7; ++k) {
    EXPECT_TRUE(table.FaceUp(g_playerHand[k]));
    EXPECT_FALSE(table.FaceUp(g_puterHand[k]));
  }
  EXPECT_EQ(clock.sleeps, std::vector<std::uint32_t>{1500});

  // The next hand is Puter's to down.
  g_soundOn = 0;
  game.NewHand();
  EXPECT_EQ(ArmLength(1), 1);
  EXPECT_EQ(g_playerTurn, 1);
  EXPECT_EQ(g_selectedDomino, NO_SELECTION);
  bool sawPuterDowns = false;
  for (const TableEvent& e : table.Events(TableEvent::Pane)) {
    sawPuterDowns = sawPuterDowns || e.text == "Status: Puter downs";
  }
  EXPECT_TRUE(sawPuterDowns);
}

TEST_F(TurnFlowTest, BeforeTheFirstGameDrawDoesNothing) {
  game.OnDrawDomino();
  EXPECT_TRUE(table.events.empty());
  EXPECT_EQ(g_playerHand[0], 0);
}

TEST_F(TurnFlowTest, DrawingTheLastDominoThenPassing) {
  Position({D(1, 2)}, {D(3, 4), D(0, 1)}, {D(2, 4)});
  game.OnDrawDomino();
  EXPECT_EQ(g_playerHand[1], D(2, 4));
  EXPECT_TRUE(table.FaceUp(D(2, 4)));
  EXPECT_EQ(Sounds(), std::vector<int>{WAVE_LAND});
  EXPECT_EQ(g_playerTurn, 1);  // the player keeps the turn after drawing

  // The next draw finds the pile empty: the player passes and Puter cannot play either, after
  // one pass by each side the hand is blocked.
  table.ClearEvents();
  game.OnDrawDomino();
  ASSERT_GE(table.Messages().size(), 1u);
  EXPECT_EQ(
      table.Messages()[0],
      "There are no more dominoes left in the bone pile!\nYou have passed.  It's Puter's turn.");
  EXPECT_EQ(TurnsBeforeTheNextDeal(table, D(3, 4)), 1);
  EXPECT_EQ(TurnsBeforeTheNextDeal(table, D(0, 1)), 1);
  // Puter's dominoes were turned face up before the count; 3-4 and 0-1 (8) round to 10, the
  // player's 1-2 and 2-4 (9) to 10: nobody scores, and the next hand is dealt.
  EXPECT_EQ(table.Messages()[1], "This hand is over.");
  EXPECT_EQ(g_playerScore + g_puterScore, 0);
  EXPECT_EQ(table.Count(TableEvent::Build), 1);
}

TEST_F(TurnFlowTest, PuterDrawsUntilItCanPlay) {
  Position({D(1, 2), D(0, 0)}, {D(1, 3)}, {D(2, 3), D(0, 4), D(6, 1), D(5, 5)});
  g_playerTurn = 0;
  game.PuterTurn();
  // It draws 2-3 and 0-4 (no 6 yet), then 6-1, and plays it.
  EXPECT_EQ(clock.sleeps, (std::vector<std::uint32_t>{1000, 500, 500, 500, 400, 400}));
  EXPECT_EQ(g_bonePileNext, BONE_PILE_ENTRIES - 1);
  EXPECT_EQ(Arm(1)[1].domino, D(6, 1));  // equal pips on arms 1 and 3: arm 1
  EXPECT_EQ(g_playerTurn, 1);
  EXPECT_EQ(table.panes[PANE_STATUS], "Status: Player's turn");
  EXPECT_TRUE(table.FaceUp(D(6, 1)));
  EXPECT_FALSE(table.FaceUp(D(2, 3)));
}

TEST_F(TurnFlowTest, PuterPassesWithASoundOrAMessage) {
  for (int sound : {1, 0}) {
    ResetGameState();
    g_moveStep = 1.0;
    g_soundOn = sound;
    Position({D(1, 2)}, {D(1, 3)}, {});
    g_playerTurn = 0;
    game.PuterTurn();
    EXPECT_EQ(g_passCount, 1);
    EXPECT_EQ(g_playerTurn, 1);
    EXPECT_EQ(table.panes[PANE_STATUS], "Status: Puter passes");
    if (sound == 1) {
      EXPECT_EQ(Sounds(), std::vector<int>{WAVE_PUTER_PASSES});
      EXPECT_TRUE(table.Messages().empty());
    } else {
      EXPECT_TRUE(Sounds().empty());
      EXPECT_EQ(table.Messages(), std::vector<std::string>{"Puter passes."});
      EXPECT_EQ(table.Events(TableEvent::Message)[0].value, int(MB_OK | MB_ICONINFORMATION));
    }
  }
}

TEST_F(TurnFlowTest, APlayAfterAPassClearsThePassCount) {
  Position({D(1, 2), D(6, 2)}, {D(1, 3), D(0, 3)}, {});
  g_passCount = 1;
  game.OnDominoClicked(g_playerSlot[1]);     // select 6-2
  game.OnDominoClicked(Arm(1)[0].position);  // play it on the spinner
  // Puter could not play after it (3s only), so it passed once: not a block.
  EXPECT_EQ(g_passCount, 1);
  EXPECT_EQ(table.panes[PANE_STATUS], "Status: Puter passes");
  EXPECT_EQ(table.Count(TableEvent::Build), 0);
}

TEST_F(TurnFlowTest, GoingOutWithTheFirstDoubleEndsTheHandAtOnce) {
  // A fresh line with the down 2-4; the player's last domino is 4-4, the first double.
  FreshLine();
  game.PlaceDomino(D(2, 4), g_puterSlot[5], 0);
  game.PlayDomino(D(2, 4), 1, 1);
  g_playerHand[0] = D(4, 4);
  game.PlaceDomino(D(4, 4), g_playerSlot[0], 1);
  g_puterHand[0] = D(1, 5);
  game.PlaceDomino(D(1, 5), g_puterSlot[0], 0);
  g_playerTurn = 1;
  g_soundOn = 0;
  g_puterDownsNext = 1;
  table.ClearEvents();

  game.OnDominoClicked(g_playerSlot[0]);
  game.OnDominoClicked(g_armEnd[0]);
  // 4-4 went to arm 1 and became the spinner; the player is out and scores Puter's 6 as 5,
  // after its own play's 2 + 8 = 10.
  EXPECT_EQ(g_playerScore, 15);
  EXPECT_EQ(table.Messages()[0], "This hand is over.");
  EXPECT_EQ(table.Count(TableEvent::Build), 1);
}

TEST_F(TurnFlowTest, Reaching250MidHandEndsTheGameAtOnce) {
  Position({D(1, 2), D(6, 3)}, {D(1, 3), D(0, 3)}, {});
  g_playerScore = 240;
  game.OnDominoClicked(g_playerSlot[1]);
  game.OnDominoClicked(g_armEnd[0]);  // 6-3 beyond the spinner: 3 + 12 = 15
  EXPECT_EQ(g_playerScore, 255);
  EXPECT_EQ(table.Messages(), std::vector<std::string>{"Congratulations!  You won the game!"});
  EXPECT_EQ(table.panes[PANE_STATUS], "Status: Game over");
  EXPECT_EQ(g_playerTurn, 0);
  EXPECT_EQ(g_puterHand[0], D(1, 3));  // Puter made no further play
  EXPECT_EQ(g_puterHand[1], D(0, 3));
  // Nothing more happens until a new game.
  game.OnDrawDomino();
  game.OnDominoClicked(g_playerSlot[0]);
  EXPECT_EQ(table.Messages().size(), 1u);
  EXPECT_EQ(g_selectedDomino, D(6, 3));
}

}  // namespace
