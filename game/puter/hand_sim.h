#pragma once
// A compact copy of one hand, small enough to play out thousands of times in a decision: the
// line reduced to what the rules read (open ends, arm lengths, doubles at the ends, the spinner),
// hands as sets of domino numbers, the pile as a sequence. It follows the game's own rules for
// legality, the spinner, drawing and passing in its own compact form, and counts with the
// game's own rules of the count and the hand's end (game/rules/scoring.h); tests hold every play
// and whole hands, blocked or played out, to the real game.
#include <cstdint>

#include "game/rules/state.h"

// A set of domino numbers 1..28, one bit each.
using DominoSet = std::uint32_t;

inline DominoSet Bit(int domino) {
  return DominoSet{1} << domino;
}
int CountDominoes(DominoSet set);
// The pip values that a domino shows, one bit per value 0..6.
int ValueMask(int domino);

struct SimLine {
  std::int8_t openEnd[ARM_COUNT] = {END_CLOSED, END_CLOSED, END_CLOSED, END_CLOSED};
  std::int8_t length[ARM_COUNT] = {};
  bool lastDouble[ARM_COUNT] = {};
  std::int8_t spinnerState = 0;  // as g_spinnerState
  std::int8_t spinnerValue = 0;
  DominoSet onLine = 0;

  bool operator==(const SimLine&) const = default;
};

struct SimMove {
  int domino = 0;  // 0: no move
  int arm = 0;

  bool operator==(const SimMove&) const = default;
};

// The line of play as the game state holds it now.
SimLine LineFromGame();
// The dominoes of a hand of the game state.
DominoSet HandSet(const int* hand);

// Whether the domino may be played on the arm: any domino downs on arm 1 of an empty line.
bool Fits(const SimLine& line, int domino, int arm);
// The open-end values a domino must show to be played, one bit per value; all seven when the
// line is empty.
int PlayableValues(const SimLine& line);
// Plays a domino that fits, as PlayDomino and AfterPlay do, and returns the points it scores.
int SimPlay(SimLine& line, int domino, int arm);
// CountOpenEnds for the line.
int SimCount(const SimLine& line);

// Every legal play of the hand, arms in the order 1, 3, 2, 4; returns how many.
constexpr int MAX_MOVES = 4 * HAND_SLOTS;
int LegalMoves(const SimLine& line, DominoSet hand, SimMove* moves);

// One hand in play between two sides, 0 and 1.
struct SimHand {
  SimLine line;
  DominoSet hand[2] = {};
  int score[2] = {};
  std::int8_t pile[DOMINO_COUNT] = {};
  int pileCount = 0;  // entries 0..pileCount-1 remain, drawn from the front
  int pileNext = 0;
  int toMove = 0;
  int passes = 0;
  bool over = false;  // the hand or the game has ended
};

// A policy for the playout: the play to make from a hand that has at least one.
using SimPolicy = SimMove (*)(const SimLine& line, DominoSet hand);
// A short form of the classic Puter's rule, not the same: the play that scores most now, then the
// heaviest domino, ties to the lowest domino number and then to the arms in the order 1, 3, 2, 4.
// On an empty line it downs the same way (what scores at once, then the heaviest), not as
// ChooseDown does; the playouts never down, as each starts after the move tried.
SimMove PointsThenPipsPolicy(const SimLine& line, DominoSet hand);

// Plays a move for the side to move (which must fit) and applies the end of the hand or game.
void SimApply(SimHand& hand, SimMove move);
// The side to move draws until it can play (or passes), then plays by the policy; both sides in
// turn until the hand or the game ends.
void SimPlayOut(SimHand& hand, SimPolicy policy);
// Draws for the side to move until it can play; passes when the pile is empty. Returns whether
// it can play.
bool SimDrawOrPass(SimHand& hand);
