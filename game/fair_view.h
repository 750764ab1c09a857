#pragma once
// What one side may know when it chooses a play: its own hand, the line, the scores, how many
// dominoes lie in the pile and in the other hand, and what the other side's draws and passes
// showed (it held nothing that showed the ends it drew or passed on). Never the other hand or
// the pile's order.
#include <cstdint>

#include "game/hand_sim.h"

struct FairView {
  DominoSet ownHand = 0;
  SimLine line;
  int ownScore = 0;
  int otherScore = 0;
  int pileCount = 0;
  int otherCount = 0;
  // One entry per domino in the other hand: the values it cannot show, one bit per value.
  std::uint8_t otherVoids[HAND_SLOTS] = {};

  bool operator==(const FairView&) const = default;
};

// The sides of the game state.
enum class Side { PUTER, PLAYER };

// What a side has seen of the other's draws and passes in this hand. It is told the public
// state at each of its decisions and what it chose, and works out what happened in between.
class PublicRecord {
 public:
  // The fair view of `side` now; the first view of a new hand starts the record afresh.
  FairView Observe(Side side);
  // What the side chose in the view it last observed; no domino for a draw or a pass.
  void Chose(const SimMove& move) { chosen = move; }
  void Forget() { known = false; }

 private:
  void Restart(int otherCount);
  // The other side drew `draws` dominoes while `ends` were open, then played `played` or passed.
  void OtherMoved(int draws, int ends, int played);

  bool known = false;
  FairView last;
  SimMove chosen;
  int voidCount = 0;
  std::uint8_t voids[HAND_SLOTS] = {};
};
