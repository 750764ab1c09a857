#include "scene3d/pip_layout.h"

namespace {

constexpr double ACROSS = 0.28;
constexpr double ALONG = 0.27;

// A centre pip for 1, 3 and 5; the diagonal top-left to bottom-right for 2 to 6; the other
// diagonal for 4 to 6; the middle pair for 6.
constexpr PipSpot CENTRE{0, 0};
constexpr PipSpot TOP_LEFT{-ACROSS, ALONG}, BOTTOM_RIGHT{ACROSS, -ALONG};
constexpr PipSpot TOP_RIGHT{ACROSS, ALONG}, BOTTOM_LEFT{-ACROSS, -ALONG};
constexpr PipSpot MIDDLE_RIGHT{ACROSS, 0}, MIDDLE_LEFT{-ACROSS, 0};

constexpr PipSpot ONE[] = {CENTRE};
constexpr PipSpot TWO[] = {TOP_LEFT, BOTTOM_RIGHT};
constexpr PipSpot THREE[] = {CENTRE, TOP_LEFT, BOTTOM_RIGHT};
constexpr PipSpot FOUR[] = {TOP_LEFT, BOTTOM_RIGHT, TOP_RIGHT, BOTTOM_LEFT};
constexpr PipSpot FIVE[] = {CENTRE, TOP_LEFT, BOTTOM_RIGHT, TOP_RIGHT, BOTTOM_LEFT};
constexpr PipSpot SIX[] = {TOP_LEFT,    BOTTOM_RIGHT, TOP_RIGHT,
                           BOTTOM_LEFT, MIDDLE_RIGHT, MIDDLE_LEFT};

constexpr std::span<const PipSpot> LAYOUTS[] = {{}, ONE, TWO, THREE, FOUR, FIVE, SIX};

}  // namespace

std::span<const PipSpot> PipLayout(int value) {
  if (value < 0 || value > 6) return {};
  return LAYOUTS[value];
}
