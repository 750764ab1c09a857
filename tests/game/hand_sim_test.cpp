// The strong Puter's simulation against the real game over whole hands: from each deal, the same
// choices both ways (random legal plays; a side draws only when nothing fits), and at every
// decision, every hand's end (played out or blocked) and the game's end the scores agree.
#include "game/puter/hand_sim.h"

#include <gtest/gtest.h>

#include <random>

#include "game/puter/puter_level.h"
#include "game/testing/choosing_puter.h"
#include "game/testing/recording_table.h"

namespace {

constexpr int PLAYER = 0, PUTER = 1;

unsigned dealSeed = 0;
std::function<void()> onDeal;
unsigned NextDeal() {
  onDeal();
  return dealSeed++ * 2654435761u;
}

class HandSimTest : public ::testing::Test, public GameFixture {
 protected:
  HandSimTest() : previous(SetShuffleSeedSource(NextDeal)) {
    onDeal = [this] { HandDealt(); };
  }
  ~HandSimTest() override {
    SetShuffleSeedSource(previous);
    onDeal = nullptr;
  }

  // The game's own hand as the simulation starts it, at the first decision after the deal.
  void Start(int side) {
    sim = SimHand{};
    sim.line = LineFromGame();
    sim.hand[PLAYER] = HandSet(g_playerHand);
    sim.hand[PUTER] = HandSet(g_puterHand);
    sim.score[PLAYER] = g_playerScore;
    sim.score[PUTER] = g_puterScore;
    for (int i = g_bonePileNext; i < BONE_PILE_ENTRIES; ++i)
      sim.pile[sim.pileCount++] = static_cast<std::int8_t>(g_bonePile[i]);
    sim.toMove = side;
    live = true;
  }

  void ExpectScoresAgree(const char* when) {
    EXPECT_EQ(sim.score[PLAYER], g_playerScore) << when << ", game " << game_;
    EXPECT_EQ(sim.score[PUTER], g_puterScore) << when << ", game " << game_;
  }

  // The game has dealt a new hand: the last one is over both ways, with the same scores.
  void HandDealt() {
    if (!live) return;
    live = false;
    EXPECT_TRUE(sim.over) << "game " << game_;
    ExpectScoresAgree("hand's end");
    ++(sim.hand[PLAYER] != 0 && sim.hand[PUTER] != 0 ? blocked : playedOut);
  }

  // `side` holds a play in the game: the simulation, drawing as it does, is at the same point.
  // Returns the play chosen, made in the simulation (before the game, which may end the hand).
  SimMove Decide(int side) {
    if (!live) Start(side);
    EXPECT_FALSE(sim.over) << "game " << game_;
    EXPECT_EQ(sim.toMove, side) << "game " << game_;
    EXPECT_TRUE(SimDrawOrPass(sim)) << "game " << game_;
    EXPECT_EQ(sim.line, LineFromGame()) << "game " << game_;
    EXPECT_EQ(sim.hand[PLAYER], HandSet(g_playerHand)) << "game " << game_;
    EXPECT_EQ(sim.hand[PUTER], HandSet(g_puterHand)) << "game " << game_;
    EXPECT_EQ(sim.pileCount - sim.pileNext, BONE_PILE_ENTRIES - g_bonePileNext);
    EXPECT_EQ(sim.passes, g_passCount) << "game " << game_;
    ExpectScoresAgree("decision");
    SimMove moves[MAX_MOVES];
    const int n = LegalMoves(sim.line, sim.hand[side], moves);
    const SimMove move = moves[random() % static_cast<unsigned>(n)];
    SimApply(sim, move);
    ++decisions;
    return move;
  }

  // `side` can play nothing and the pile is empty: it passes both ways, unless the simulation
  // has already found the hand blocked (the game sees it at Puter's pass that follows).
  void Pass(int side) {
    if (!live) Start(side);
    if (sim.over) return;
    EXPECT_EQ(sim.toMove, side) << "game " << game_;
    EXPECT_FALSE(SimDrawOrPass(sim)) << "game " << game_;
  }

  static bool CanPlay(const int* hand) {
    SimMove moves[MAX_MOVES];
    return LegalMoves(LineFromGame(), HandSet(hand), moves) > 0;
  }

  void PlayerActs() {
    if (!CanPlay(g_playerHand)) {
      if (BonePileEmpty()) Pass(PLAYER);
      game.OnDrawDomino();
      return;
    }
    const SimMove move = Decide(PLAYER);
    const int slot = SlotOf(g_playerHand, move.domino);
    game.OnDominoClicked(g_playerSlot[slot]);  // lifts it, or downs it on an empty line
    if (g_playerHand[slot] == move.domino) game.OnPlayLiftedDomino(move.arm);
  }

  void PlayGame(unsigned s) {
    ResetGameState();
    table.BuildTableScene();
    live = false;
    game_ = s;
    dealSeed = s * 1000;
    g_soundOn = 0;
    g_moveStep = 1.0;
    game.OnNewGame();
    for (int actions = 0; g_playerTurn == 1; ++actions) {
      ASSERT_LT(actions, 5000) << "game " << s << " does not end";
      PlayerActs();
    }
    EXPECT_TRUE(sim.over) << "game " << s;
    ExpectScoresAgree("game's end");
    EXPECT_TRUE(g_playerScore >= WINNING_SCORE || g_puterScore >= WINNING_SCORE);
  }

  ShuffleSeedSource previous;
  std::mt19937 random{3};
  SimHand sim;
  bool live = false;
  unsigned game_ = 0;
  int decisions = 0, blocked = 0, playedOut = 0;
};

TEST_F(HandSimTest, WholeHandsScoreTheSameInTheGameAndTheSimulation) {
  game.UsePuter(std::make_unique<ChoosingPuter>([this]() -> int {
    if (!CanPlay(g_puterHand)) {
      if (BonePileEmpty()) Pass(PUTER);
      return NO_MOVE;
    }
    const SimMove move = Decide(PUTER);
    g_puterArm = move.arm;
    return SlotOf(g_puterHand, move.domino);
  }));
  for (unsigned s = 1; s <= 40; ++s) {
    PlayGame(s);
    if (HasFailure()) return;
  }
  EXPECT_GT(decisions, 3000);
  EXPECT_GT(blocked, 10);
  EXPECT_GT(playedOut, 100);
}

}  // namespace
