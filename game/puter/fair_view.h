#pragma once
// What one side may know when it chooses a play: its own hand, the line, the scores, how many
// dominoes lie in the pile and in the other hand, and what the other side's draws and passes
// showed (it held nothing that showed the ends it drew or passed on). Never the other hand or
// the pile's order.
#include <cstdint>

#include "game/puter/hand_sim.h"
#include "game/rules/play_report.h"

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

// What a side has seen of the other's draws and passes in this hand, built from what it is told
// as it happens; the rest of its fair view it reads from the game state when it decides.
class PublicRecord {
 public:
  explicit PublicRecord(Side side) : side(side) {}

  // The fair view of the side now.
  FairView Observe() const;
  // A new game: nothing is known until the deal.
  void Forget();
  // The other hand as the game state holds it now, nothing known of it: a deal, or a game that
  // was opened.
  void Restart();
  // What the table was just told; the open ends are read as they stand when it is told.
  void Told(const PlayReport& report);

  bool operator==(const PublicRecord&) const = default;

 private:
  // The other side drew one domino, or passed, while `ends` were open.
  void OtherDrew(int ends);
  void OtherPassed(int ends);
  void OtherPlayed(int domino);

  Side side;
  int voidCount = 0;
  std::uint8_t voids[HAND_SLOTS] = {};
};
