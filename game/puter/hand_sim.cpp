/*
 * Plays out a hand on a small copy of the state, which LineFromGame and HandSet take from the
 * game. SimPlayOut repeats one round until the hand is over: SimDrawOrPass draws until the side to
 * move can play, the policy picks a move, and SimApply puts it on the line through SimPlay, adds
 * its points and gives the turn to the other side. EndHand settles a hand that is played out or
 * blocked and sets the flag that stops the loop.
 */
#include "game/puter/hand_sim.h"

#include <bit>
#include <initializer_list>

#include "game/rules/scoring.h"

namespace {

// An empty arm adds nothing here; SimCount itself adds the free side of a down or a spinner.
int EndCount(const SimLine& line, int arm) {
  const int a = arm - 1;
  if (line.length[a] == 0) return 0;
  return EndPoints(line.openEnd[a], line.lastDouble[a]);
}

// The first double played re-splits the line at itself: on arm 1 it stands alone there and the
// rest of the line becomes arm 3; on arm 3 the whole line becomes arm 1 and arm 3 is empty. The
// outer ends keep their values; no other double lies on the line yet.
void MakeSpinner(SimLine& line, int arm, int value) {
  // The lengths already include the double just played. With 3 on arm 1 and 2 on arm 3 the total
  // is 5: a double on arm 1 leaves 1 and 4, a double on arm 3 leaves 5 and 0.
  const int total = line.length[0] + line.length[2];
  if (arm == 1) {
    line.length[0] = 1;
    line.lastDouble[0] = true;
    line.length[2] = static_cast<std::int8_t>(total - 1);
    line.lastDouble[2] = false;
  } else {
    line.length[0] = static_cast<std::int8_t>(total);
    line.lastDouble[0] = total == 1;
    line.length[2] = 0;
    line.lastDouble[2] = false;
    line.openEnd[2] = static_cast<std::int8_t>(value);
  }
  line.spinnerState = 1;
  line.spinnerValue = static_cast<std::int8_t>(value);
}

// The side arms open at the end of the first play after which both long sides are played on.
void AdvanceSpinner(SimLine& line) {
  // State 2 is tested before state 1 moves on, so the play that lays the spinner only takes 1 to
  // 2, and the side arms can open on a later play at the earliest.
  if (line.spinnerState == 2 && line.length[2] > 0 && line.length[0] > 1) {
    line.openEnd[1] = line.openEnd[3] = line.spinnerValue;
    line.spinnerState = 3;
  }
  if (line.spinnerState == 1) line.spinnerState = 2;
}

void EndHand(SimHand& h) {
  int pips[2] = {};
  for (int side = 0; side < 2; ++side) {
    // Clearing the lowest set bit each time visits every domino once, lowest number first.
    for (DominoSet s = h.hand[side]; s != 0; s &= s - 1) {
      const int d = std::countr_zero(s);
      pips[side] += g_pipLow[d] + g_pipHigh[d];
    }
  }
  const HandEndScore end = ScoreHandEnd(pips[0], pips[1]);
  h.score[0] += end.points[0];
  h.score[1] += end.points[1];
  h.over = true;
}

}  // namespace

DominoSet HandSet(const int* hand) {
  DominoSet set = 0;
  // Empty slots hold 0 and are skipped, which keeps bit 0 clear and lets gaps in the hand do no
  // harm.
  for (int k = 0; k < HAND_SLOTS; ++k) set |= hand[k] != 0 ? Bit(hand[k]) : 0;
  return set;
}

int CountDominoes(DominoSet set) {
  return std::popcount(set);
}

int ValueMask(int domino) {
  // A 2-3 gives 4 | 8 = 12; a double sets a single bit, so 3-3 gives 8.
  return (1 << g_pipLow[domino]) | (1 << g_pipHigh[domino]);
}

SimLine LineFromGame() {
  SimLine line;
  for (int arm = 1; arm <= ARM_COUNT; ++arm) {
    const int a = arm - 1;
    const int n = ArmLength(arm);
    line.openEnd[a] = static_cast<std::int8_t>(g_openEnd[a]);
    line.length[a] = static_cast<std::int8_t>(n);
    line.lastDouble[a] = n > 0 && IsDouble(Arm(arm)[n - 1].domino);
    for (int i = 0; i < n; ++i) line.onLine |= Bit(Arm(arm)[i].domino);
  }
  if (line.length[0] == 0) {
    // Before the down every end is closed, whatever the arrays held last.
    for (std::int8_t& end : line.openEnd) end = END_CLOSED;
  }
  line.spinnerState = static_cast<std::int8_t>(g_spinnerState);
  // The spinner stands first on arm 1 and is a double, so either half gives its value. Without one
  // the value is 0, which keeps equal lines equal under ==.
  line.spinnerValue = static_cast<std::int8_t>(g_spinnerState > 0 ? Arm(1)[0].nearEnd : 0);
  return line;
}

bool Fits(const SimLine& line, int domino, int arm) {
  if (line.length[0] == 0) return arm == 1;
  return Shows(domino, line.openEnd[arm - 1]);
}

int PlayableValues(const SimLine& line) {
  if (line.length[0] == 0) return 0x7f;
  int mask = 0;
  for (int end : line.openEnd) mask |= end == END_CLOSED ? 0 : 1 << end;
  return mask;
}

int SimPlay(SimLine& line, int domino, int arm) {
  const int low = g_pipLow[domino], high = g_pipHigh[domino];
  const bool isDouble = low == high;
  line.onLine |= Bit(domino);
  if (line.length[0] == 0) {
    // The down gives two arms an end but only arm 1 a length: a 2-3 leaves 2 open on arm 3 and 3
    // on arm 1.
    line.openEnd[2] = static_cast<std::int8_t>(low);
    line.openEnd[0] = static_cast<std::int8_t>(high);
    line.length[0] = 1;
    line.lastDouble[0] = isDouble;
    if (isDouble && line.spinnerState == 0) MakeSpinner(line, 1, low);
  } else {
    const int a = arm - 1;
    // The half that meets the end is covered: 2-5 on an end of 5 leaves 2. The fit is not checked
    // here, so the caller must pass a domino that shows the end.
    line.openEnd[a] = static_cast<std::int8_t>(high == line.openEnd[a] ? low : high);
    ++line.length[a];
    line.lastDouble[a] = isDouble;
    if (isDouble && line.spinnerState == 0) MakeSpinner(line, arm, low);
  }
  const int points = SimCount(line);
  AdvanceSpinner(line);
  return points;
}

int SimCount(const SimLine& line) {
  if (line.length[0] == 0) return 0;
  int sum = EndCount(line, 1) + EndCount(line, 2) + EndCount(line, 4);
  // With arm 3 empty its side still counts: a lone 2-3 adds 3 through arm 1 and 2 here. A lone
  // spinner is already counted whole through arm 1, so its free side counts only once arm 1 has
  // grown past it.
  if (line.length[2] > 0) {
    sum += EndCount(line, 3);
  } else if (line.spinnerState == 0) {
    sum += line.openEnd[2];  // the down's lower half
  } else if (line.length[0] > 1) {
    sum += EndPoints(line.openEnd[2], true);  // the spinner's free side
  }
  return FivesScored(sum);
}

int LegalMoves(const SimLine& line, DominoSet hand, SimMove* moves) {
  // The caller's array needs room for MAX_MOVES entries, as a domino gives one entry for each arm
  // it fits.
  int n = 0;
  if (line.length[0] == 0) {
    for (DominoSet s = hand; s != 0; s &= s - 1) moves[n++] = {std::countr_zero(s), 1};
    return n;
  }
  for (DominoSet s = hand; s != 0; s &= s - 1) {
    const int d = std::countr_zero(s);
    for (int arm : {1, 3, 2, 4}) {
      if (Shows(d, line.openEnd[arm - 1])) moves[n++] = {d, arm};
    }
  }
  return n;
}

SimMove PointsThenPipsPolicy(const SimLine& line, DominoSet hand) {
  SimMove moves[MAX_MOVES];
  const int n = LegalMoves(line, hand, moves);
  SimMove best;
  // Starting below 0 lets the first move be taken even when it scores nothing.
  int bestPoints = -1, bestPips = -1;
  for (int i = 0; i < n; ++i) {
    SimLine after = line;
    const int points = SimPlay(after, moves[i].domino, moves[i].arm);
    const int pips = g_pipLow[moves[i].domino] + g_pipHigh[moves[i].domino];
    if (points > bestPoints || (points == bestPoints && pips > bestPips)) {
      best = moves[i];
      bestPoints = points;
      bestPips = pips;
    }
  }
  return best;
}

void SimApply(SimHand& h, SimMove move) {
  const int side = h.toMove;
  h.hand[side] &= ~Bit(move.domino);
  h.score[side] += SimPlay(h.line, move.domino, move.arm);
  h.passes = 0;
  h.toMove = 1 - side;
  // A winning score ends the game at once, so no hand-end points are added even if the same play
  // emptied the hand.
  if (h.score[side] >= WINNING_SCORE) {
    h.over = true;
  } else if (h.hand[side] == 0) {
    EndHand(h);
  }
}

bool SimDrawOrPass(SimHand& h) {
  const int side = h.toMove;
  // Each drawn domino is tested on the next round of the loop. When a play is found the turn stays
  // with this side, so the caller must then make the play.
  for (;;) {
    const int values = PlayableValues(h.line);
    for (DominoSet s = h.hand[side]; s != 0; s &= s - 1) {
      if (ValueMask(std::countr_zero(s)) & values) return true;
    }
    if (h.pileNext >= h.pileCount) break;
    h.hand[side] |= Bit(h.pile[h.pileNext++]);
  }
  // Two passes with no play between them block the hand.
  if (++h.passes >= PASSES_THAT_BLOCK) {
    EndHand(h);
  } else {
    h.toMove = 1 - side;
  }
  return false;
}

void SimPlayOut(SimHand& h, SimPolicy policy) {
  while (!h.over) {
    // False means a pass or a blocked hand, so the loop looks at the flag again before the other
    // side acts.
    if (SimDrawOrPass(h)) SimApply(h, policy(h.line, h.hand[h.toMove]));
  }
}
