// The strong Puter: its simulation against the real rules, its fairness, and the classic Puter
// left as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "game/puter/auto_player.h"
#include "game/puter/puter_choice.h"
#include "game/puter/puter_level.h"
#include "game/testing/choosing_puter.h"
#include "game/testing/consistency.h"
#include "game/testing/game_snapshot.h"
#include "game/testing/recording_table.h"

namespace {

// Counts the hands dealt; PlayGame restarts it, so a game's deals depend only on its seed.
unsigned handSeed = 0;
// The product wraps in unsigned arithmetic, and as the multiplier is odd, different counters still
// give different seeds.
unsigned NextHandSeed() {
  return handSeed++ * 2654435761u;
}

const unsigned SEEDS[] = {1, 2, 3, 5, 8, 13, 21, 34, 55, 89, 144, 233};

// Swaps in a repeatable shuffle seed source for each test. The source and the Puter level are
// global, so the destructor puts the source back and sets the classic level for the tests that
// follow.
class StrongPuterTest : public ::testing::Test, public GameFixture {
 protected:
  StrongPuterTest() : previous(SetShuffleSeedSource(NextHandSeed)) {}
  ~StrongPuterTest() override {
    SetShuffleSeedSource(previous);
    g_puterLevel = PUTER_CLASSIC;
  }

  // A whole game from a seed against the scripted player; every hand is dealt anew.
  void PlayGame(unsigned s, bool checkEachAction = false) {
    ResetGameState();
    table.BuildTableScene();
    // Drops the events of building the scene, so a transcript starts with the new game.
    table.ClearEvents();
    // Games start 1000 apart, so seeds 1 and 2 share no hand unless a game runs to 1000 deals.
    handSeed = s * 1000;
    g_soundOn = 0;
    g_moveStep = 1.0;
    game.OnNewGame();
    for (int actions = 0; g_playerTurn == 1; ++actions) {
      // A failed assertion leaves PlayGame only; the calling test goes on with its next seed.
      ASSERT_LT(actions, 5000) << "seed " << s << " does not end";
      AutoPlayerActs(game);
      if (checkEachAction) {
        ASSERT_TRUE(GameIsConsistent(table)) << "seed " << s;
      }
    }
  }

  ShuffleSeedSource previous;
};

std::vector<std::pair<int, int>> RealLegalPlays() {
  std::vector<std::pair<int, int>> plays;
  for (int d : g_puterHand) {
    for (int arm = 1; d != 0 && arm <= ARM_COUNT; ++arm) {
      // On an empty line only arm 1 takes the down; afterwards the domino must show the arm's open
      // end.
      const bool legal = Arm(1)[0].domino == 0 ? arm == 1 : Shows(d, g_openEnd[arm - 1]);
      if (legal) plays.emplace_back(d, arm);
    }
  }
  // Sorted, so that the comparison with the simulation ignores the order in which moves are found.
  std::sort(plays.begin(), plays.end());
  return plays;
}

TEST_F(StrongPuterTest, SimulationPlaysEveryMoveAsTheGameDoes) {
  std::mt19937 random(7);
  int checked = 0, sideArmPlays = 0, spinnersMade = 0;
  // The lambda runs at each of Puter's moves, checks the simulation against the rules there, then
  // picks a legal move at random so the games reach varied positions.
  game.UsePuter(std::make_unique<ChoosingPuter>([&]() -> int {
    const SimLine line = LineFromGame();
    SimMove moves[MAX_MOVES];
    const int n = LegalMoves(line, HandSet(g_puterHand), moves);
    std::vector<std::pair<int, int>> simPlays;
    for (int i = 0; i < n; ++i) simPlays.emplace_back(moves[i].domino, moves[i].arm);
    std::sort(simPlays.begin(), simPlays.end());
    EXPECT_EQ(simPlays, RealLegalPlays());
    if (line.length[0] > 0) {
      EXPECT_EQ(ChooseMove(g_puterHand) == NO_MOVE, n == 0);
    }

    for (int i = 0; i < n; ++i) {
      // The real play on a copy of the game; Puter keeps the domino so the hand goes on.
      GameSnapshot saved;
      // The snapshot holds the game's state but not the table, which the trial play also changes,
      // so the table is copied and put back separately.
      const RecordingTable savedTable = table;
      // From zero, Puter's score after the play is exactly the points that SimPlay must return.
      g_puterScore = g_playerScore = 0;
      game.PlayDomino(moves[i].domino, moves[i].arm, 1);
      game.AfterPlay(0);
      SimLine sim = line;
      EXPECT_EQ(SimPlay(sim, moves[i].domino, moves[i].arm), g_puterScore);
      EXPECT_EQ(LineFromGame(), sim);
      // Arms 2 and 4 are the side arms.
      sideArmPlays += moves[i].arm % 2 == 0 ? 1 : 0;
      spinnersMade += line.spinnerState == 0 && sim.spinnerState > 0 ? 1 : 0;
      ++checked;
      saved.Restore();
      table = savedTable;
    }
    if (n == 0) return NO_MOVE;
    const SimMove pick = moves[random() % static_cast<unsigned>(n)];
    g_puterArm = pick.arm;
    return SlotOf(g_puterHand, pick.domino);
  }));
  for (unsigned s : SEEDS) PlayGame(s);
  // These minimums keep the test from passing when the callback hardly ran or rarely met side arms
  // and new spinners.
  EXPECT_GT(checked, 1000);
  EXPECT_GT(sideArmPlays, 50);
  EXPECT_GT(spinnersMade, 50);
}

// Deals the unseen dominoes anew between the player's hand and the pile, counts kept.
bool PermuteUnseen(std::mt19937& random) {
  std::vector<int> unseen;
  int held = 0;
  while (held < HAND_SLOTS && g_playerHand[held] != 0) unseen.push_back(g_playerHand[held++]);
  for (int i = g_bonePileNext; i < BONE_PILE_ENTRIES; ++i) unseen.push_back(g_bonePile[i]);
  const std::vector<int> before = unseen;
  std::shuffle(unseen.begin(), unseen.end(), random);
  for (int k = 0; k < held; ++k) g_playerHand[k] = unseen[static_cast<std::size_t>(k)];
  // The pile takes what follows the hand's share: with 3 held and the pile at 10, entry 10 gets
  // unseen[3].
  for (int i = g_bonePileNext; i < BONE_PILE_ENTRIES; ++i)
    g_bonePile[i] = unseen[static_cast<std::size_t>(held + i - g_bonePileNext)];
  // True only when the hand's set of dominoes changed; 3, 7 becoming 7, 3 is the same hand and
  // shows nothing about fairness.
  return !std::is_permutation(before.begin(), before.begin() + held, unseen.begin());
}

// The strong Puter, which at each move deals the unseen dominoes anew (twice) and expects the
// same view and the same move from them.
class PermutingPuter : public StrongPuter {
 public:
  int Move() override {
    const FairView view = record().Observe();
    withVoids += std::any_of(view.otherVoids, view.otherVoids + HAND_SLOTS,
                             [](std::uint8_t v) { return v != 0; });
    GameSnapshot saved;
    const int slot = StrongPuter::Move();
    // Moves are compared by domino, and NO_MOVE must not be used as an index.
    const int domino = slot == NO_MOVE ? 0 : g_puterHand[slot];
    const int arm = g_puterArm;
    for (int t = 0; t < 2; ++t) {
      if (!PermuteUnseen(random)) continue;
      EXPECT_EQ(record().Observe(), view);
      const int other = StrongPuter::Move();
      EXPECT_EQ(other == NO_MOVE ? 0 : g_puterHand[other], domino);
      // Without a move the arm has no meaning, so it is not compared.
      if (domino != 0) {
        EXPECT_EQ(g_puterArm, arm);
      }
      ++compared;
      saved.Restore();
    }
    // The repeated calls choose an arm too, so the one belonging to the returned slot is put back.
    g_puterArm = arm;
    return slot;
  }

  std::mt19937 random{11};
  int compared = 0, withVoids = 0;
};

TEST_F(StrongPuterTest, PermutingTheUnseenDominoesNeverChangesItsMove) {
  auto owned = std::make_unique<PermutingPuter>();
  // Ownership moves to the game below; the reference still reaches the counters after the games.
  PermutingPuter& puter = *owned;
  game.UsePuter(std::move(owned));
  for (unsigned s : {1u, 5u, 21u, 89u, 144u, 233u}) PlayGame(s);
  EXPECT_GT(puter.compared, 200);
  EXPECT_GT(puter.withVoids, 50);
}

// The table's record of a whole game: every placement, move, message and status text.
std::vector<std::string> Transcript(const RecordingTable& table) {
  std::vector<std::string> lines;
  for (const TableEvent& e : table.events) {
    lines.push_back(std::to_string(e.kind) + " " + std::to_string(e.domino) + " " +
                    std::to_string(e.position.x) + " " + std::to_string(e.position.y) + " " +
                    std::to_string(e.value) + " " + e.text);
  }
  return lines;
}

TEST_F(StrongPuterTest, EveryLevelButStrongIsTheClassicPuterMoveForMove) {
  int differ = 0;
  for (unsigned s : SEEDS) {
    g_puterLevel = PUTER_CLASSIC;
    PlayGame(s);
    const std::vector<std::string> classic = Transcript(table);
    // Only the exact text "strong" selects the strong Puter; other case, a trailing space or an
    // empty text must give the classic one.
    for (const char* text : {"classic", "", "Strong", "strong ", "1"}) {
      g_puterLevel = PuterLevelFromText(text);
      PlayGame(s);
      EXPECT_EQ(Transcript(table), classic) << "seed " << s << " puter=" << text;
    }
    g_puterLevel = PuterLevelFromText("strong");
    // The strong games also have their state checked after each action.
    PlayGame(s, true);
    differ += Transcript(table) != classic ? 1 : 0;
  }
  // The comparison can tell a different Puter.
  EXPECT_GT(differ, 0);
}

}  // namespace
