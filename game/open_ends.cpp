/*
 * Finds where a lifted domino may go by laying it out on trial: OpenArms asks NextPlaceOnArm for
 * the next place on each open arm and sorts the arms by those places.
 */
#include "game/open_ends.h"

#include <algorithm>

#include "game/layout.h"

std::vector<int> OpenArms() {
  std::vector<int> arms;
  if (Arm(1)[0].domino == 0) return arms;
  for (int arm = 1; arm <= ARM_COUNT; ++arm) {
    if (g_openEnd[arm - 1] != END_CLOSED) arms.push_back(arm);
  }
  // A lone domino has arms 1 and 3 at one spot: its next places tell its two ends apart.
  std::vector<C3dTriple> places(ARM_COUNT + 1);
  for (int arm : arms) places[arm] = NextPlaceOnArm(arm, Arm(1)[0].domino).position;
  std::stable_sort(arms.begin(), arms.end(), [&](int a, int b) {
    if (places[a].x != places[b].x) return places[a].x < places[b].x;
    return places[a].y < places[b].y;
  });
  return arms;
}

PlacedDomino NextPlaceOnArm(int arm, int domino) {
  // The layout works on the arm's shared cursor and bend, so both are saved here and put back
  // below; otherwise merely asking would shift the next real play.
  const C3dTriple cursor = g_armCursor[arm - 1];
  const int bend = g_armBend[arm - 1];
  PlacedDomino record;
  record.domino = domino;
  record.nearEnd = g_pipLow[domino];
  record.farEnd = g_pipHigh[domino];
  LayOutOnArm(arm, record, g_openEnd[arm - 1]);
  g_armCursor[arm - 1] = cursor;
  g_armBend[arm - 1] = bend;
  return record;
}
