#include "game/rules/playable.h"

#include <algorithm>
#include <initializer_list>

#include "game/rules/layout.h"

bool GameInProgress() {
  const bool dealt = g_playerHand[0] != 0 || g_puterHand[0] != 0 || Arm(1)[0].domino != 0;
  return dealt && g_playerScore < WINNING_SCORE && g_puterScore < WINNING_SCORE;
}

int ArmsWhereItFits(int domino, int arms[ARM_COUNT]) {
  if (Arm(1)[0].domino == 0) {
    arms[0] = 1;
    return 1;
  }
  int count = 0;
  for (int arm : {1, 3, 2, 4}) {
    if (Shows(domino, g_openEnd[arm - 1])) arms[count++] = arm;
  }
  return count;
}

PlacedDomino LandingOn(int arm, int domino) {
  // The layout advances the arm's cursor and bend; a look ahead puts them back.
  const C3dTriple cursor = g_armCursor[arm - 1];
  const int bend = g_armBend[arm - 1];
  PlacedDomino record;
  record.domino = domino;
  record.nearEnd = g_pipLow[domino];
  record.farEnd = g_pipHigh[domino];
  const bool down = Arm(1)[0].domino == 0;
  LayOutOnArm(arm, record, down ? END_CLOSED : g_openEnd[arm - 1]);
  g_armCursor[arm - 1] = cursor;
  g_armBend[arm - 1] = bend;
  return record;
}

std::vector<int> OpenArms() {
  std::vector<int> arms;
  if (Arm(1)[0].domino == 0) return arms;
  for (int arm = 1; arm <= ARM_COUNT; ++arm) {
    if (g_openEnd[arm - 1] != END_CLOSED) arms.push_back(arm);
  }
  // A lone domino has arms 1 and 3 at one spot: its next places tell its two ends apart.
  std::vector<C3dTriple> places(ARM_COUNT + 1);
  for (int arm : arms) places[arm] = LandingOn(arm, Arm(1)[0].domino).position;
  std::stable_sort(arms.begin(), arms.end(), [&](int a, int b) {
    if (places[a].x != places[b].x) return places[a].x < places[b].x;
    return places[a].y < places[b].y;
  });
  return arms;
}
