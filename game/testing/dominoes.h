#pragma once
#include "game/rules/state.h"

// The number of the domino with values a and b, in either order.
inline int D(int a, int b) {
  int low = a < b ? a : b, high = a < b ? b : a;
  for (int n = 1; n <= DOMINO_COUNT; ++n) {
    if (g_pipLow[n] == low && g_pipHigh[n] == high) return n;
  }
  return 0;
}
