/*
 * Picks the classic Puter's slot and leaves the arm in g_puterArm. ChooseDown serves an empty
 * line. Otherwise ChooseMove finds the arms that some hand domino fits, takes each arm's part of
 * the count from EndValue, and has RateArm weigh the fitting dominoes against the parts of the
 * other arms. The arms' candidates are then compared in a fixed order.
 */
#include "game/puter/puter_choice.h"

#include "game/rules/scoring.h"

namespace {

// What an arm's end will add to the count of open ends once Puter's domino is on another arm
// (EndPoints, as the count reads it): a lone down's other side, both halves of a lone spinner,
// count from then on, though the spinner alone counts once.
int EndValue(int arm) {
  const int open = g_openEnd[arm - 1];
  const int n = ArmLength(arm);
  auto twiceIfDouble = [](const PlacedDomino& r, int v) {
    return EndPoints(v, IsDouble(r.domino));
  };
  switch (arm) {
    case 1:
      return n == 0 ? open : twiceIfDouble(Arm(1)[n - 1], open);
    case 3:
      if (open == END_CLOSED || open == 0) return 0;
      // With arm 3 empty, its end is the near half of the first domino on arm 1; a 5-5 there
      // counts 10.
      if (n == 0) return twiceIfDouble(Arm(1)[0], Arm(1)[0].nearEnd);
      return twiceIfDouble(Arm(3)[n - 1], open);
    default:  // arms 2 and 4
      if (open == END_CLOSED || open == 0 || n == 0) return 0;
      return twiceIfDouble(Arm(arm)[n - 1], open);
  }
}

}  // namespace

int FindMatch(int value, const int* hand) {
  for (int i = 0; i < HAND_SLOTS; ++i) {
    if (hand[i] != 0 && Shows(hand[i], value)) return i;
  }
  return NO_MOVE;
}

void RateArm(ArmRating& rating, int openEnd, const int* hand, int otherEnds) {
  for (int i = 0; i < HAND_SLOTS; ++i) {
    const int d = hand[i];
    if (d == 0 || !Shows(d, openEnd)) continue;
    const int low = g_pipLow[d], high = g_pipHigh[d];
    if (rating.bestIndex == NO_MOVE) {
      rating.bestIndex = i;
      rating.bestPips = low + high;
    }
    // A double leaves its own value, counted twice; another domino leaves the half that does not
    // meet the end. A 2-5 on a 5 leaves 2, and with 8 on the other arms the sum is 10.
    const int left = EndPoints(high == openEnd ? low : high, low == high);
    const int points = FivesScored(left + otherEnds);
    // Equal scores keep the earlier slot. Pips matter only while nothing has scored, so a heavy
    // domino cannot push out a scoring one.
    if (points > rating.bestScore) {
      rating.bestScore = points;
      rating.bestIndex = i;
      rating.bestPips = low + high;
    } else if (rating.bestScore == 0 && low + high > rating.bestPips) {
      rating.bestIndex = i;
      rating.bestPips = low + high;
    }
  }
}

int ChooseMove(const int* hand) {
  if (Arm(1)[0].domino == 0) return ChooseDown(hand);

  ArmRating ratings[ARM_COUNT];
  bool any = false;
  for (int arm = 1; arm <= ARM_COUNT; ++arm) {
    ratings[arm - 1].firstMatch = FindMatch(g_openEnd[arm - 1], hand);
    any = any || ratings[arm - 1].firstMatch != NO_MOVE;
  }
  // g_puterArm keeps its old value here, so it means nothing after NO_MOVE.
  if (!any) return NO_MOVE;

  for (int arm = 1; arm <= ARM_COUNT; ++arm) ratings[arm - 1].endValue = EndValue(arm);
  const int allEnds =
      ratings[0].endValue + ratings[1].endValue + ratings[2].endValue + ratings[3].endValue;
  for (int arm = 1; arm <= ARM_COUNT; ++arm) {
    ArmRating& r = ratings[arm - 1];
    // The play replaces this arm's end, so its old value is taken out: with parts 5, 3, 2 and 0,
    // arm 1 is rated against 5.
    if (r.firstMatch != NO_MOVE) RateArm(r, g_openEnd[arm - 1], hand, allEnds - r.endValue);
  }

  // Ties go to the earlier arm in this order.
  constexpr int ORDER[ARM_COUNT] = {1, 3, 2, 4};
  // One scoring arm makes points the measure for all arms; pips decide only when none scores.
  bool scoring = false;
  for (const ArmRating& r : ratings) scoring = scoring || r.bestScore > 0;
  int chosen = 0;
  for (int arm : ORDER) {
    const ArmRating& r = ratings[arm - 1];
    if (r.bestIndex == NO_MOVE) continue;
    if (chosen == 0) {
      chosen = arm;
      continue;
    }
    const ArmRating& c = ratings[chosen - 1];
    if (scoring ? r.bestScore > c.bestScore : r.bestPips > c.bestPips) chosen = arm;
  }
  g_puterArm = chosen;
  // An arm is always chosen by now, since any arm with a first match also got a best slot from
  // RateArm.
  return ratings[chosen - 1].bestIndex;
}

int ChooseDown(const int* hand) {
  g_puterArm = 1;
  int preference[HAND_SLOTS] = {};
  int suitCount[7] = {};
  int doubleSlot[7];
  for (int& s : doubleSlot) s = -1;

  for (int i = 0; i < HAND_SLOTS && hand[i] != 0; ++i) {
    const int low = g_pipLow[hand[i]], high = g_pipHigh[hand[i]];
    // The downs that score at once, best first.
    if (low == 4 && high == 6) preference[i] = 5;
    if (low == 5 && high == 5) preference[i] = 4;
    if (low == 2 && high == 3) preference[i] = 3;
    if (low == 1 && high == 4) preference[i] = 2;
    if (low == 0 && high == 5) preference[i] = 1;
    for (int v = 0; v <= 6; ++v) {
      if (low == v && high == v) {
        doubleSlot[v] = i;
      } else if (low == v || high == v) {
        ++suitCount[v];
      }
    }
  }

  int choice = -1;
  bool strong = false;
  for (int v = 0; v <= 6; ++v) {
    if (doubleSlot[v] < 0) continue;
    // The double itself is not in its suit's count. Three or more others beat two, and among
    // equals the higher value wins because it comes later: 2-2 with three others beats 5-5 with
    // two.
    if (suitCount[v] >= 3) {
      choice = doubleSlot[v];
      strong = true;
    } else if (suitCount[v] == 2 && !strong) {
      choice = doubleSlot[v];
    }
  }
  if (choice >= 0) return choice;

  // When no domino has a preference, this falls back to the first slot.
  int best = 0;
  for (int i = 1; i < HAND_SLOTS; ++i) {
    if (preference[i] > preference[best]) best = i;
  }
  return best;
}
