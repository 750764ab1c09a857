#pragma once
// Where the pips of one half of a domino lie, in the order they are made.
#include <span>

struct PipSpot {
  double x;       // across the domino
  double offset;  // along it, from the centre of the half
};

// Values 0 to 6; any other value has no pips.
std::span<const PipSpot> PipLayout(int value);
