/*
 * Checks the game globals against each other and against the recorded table, and stops at the
 * first broken rule with a message naming the domino, slot or arm. It first counts where the
 * dominoes are, then checks the hands, then the line. Nothing is changed and no table event is
 * recorded, so a test can call it between moves.
 */
#include "game/testing/consistency.h"

namespace {

::testing::AssertionResult Fail(const char* what, int value) {
  return ::testing::AssertionFailure() << what << " " << value;
}

}  // namespace

::testing::AssertionResult GameIsConsistent(RecordingTable& table) {
  // Indexed by domino number. Empty slots and records add to entry 0, which the check below leaves
  // out.
  int places[DOMINO_COUNT + 1] = {};
  for (int k = 0; k < HAND_SLOTS; ++k) {
    ++places[g_playerHand[k]];
    ++places[g_puterHand[k]];
  }
  // Entries before g_bonePileNext have already been dealt or drawn, and would be counted twice.
  for (int i = g_bonePileNext; i < BONE_PILE_ENTRIES; ++i) ++places[g_bonePile[i]];
  for (int arm = 1; arm <= ARM_COUNT; ++arm) {
    for (int i = 0; i < ARM_RECORDS; ++i) ++places[Arm(arm)[i].domino];
  }
  for (int d = 1; d <= DOMINO_COUNT; ++d) {
    if (places[d] != 1) return Fail("places of domino", d) << ": " << places[d];
  }

  for (const int* hand : {g_playerHand, g_puterHand}) {
    for (int k = 1; k < HAND_SLOTS; ++k) {
      if (hand[k - 1] == 0 && hand[k] != 0) return Fail("hand not packed at slot", k);
    }
  }
  for (int k = 0; k < HAND_SLOTS && g_playerHand[k] != 0; ++k) {
    C3dTriple p = table.GetDominoPosition(g_playerHand[k]);
    // Height is not compared, as a lifted domino has LIFTED_Z instead of TABLE_Z.
    if (p.x != g_playerSlot[k].x || p.y != g_playerSlot[k].y) return Fail("off its slot:", k);
  }

  if (Arm(1)[0].domino == 0) return ::testing::AssertionSuccess();  // nothing laid yet
  for (int arm = 1; arm <= ARM_COUNT; ++arm) {
    const int n = ArmLength(arm);
    for (int i = 0; i < n; ++i) {
      const PlacedDomino& r = Arm(arm)[i];
      C3dTriple p = table.GetDominoPosition(r.domino);
      if (p.x != r.position.x || p.y != r.position.y || p.z != TABLE_Z) {
        return Fail("not at its record's place: domino", r.domino);
      }
      if (!table.FaceUp(r.domino)) return Fail("face down on the line: domino", r.domino);
      if (i > 0 && r.nearEnd != Arm(arm)[i - 1].farEnd) return Fail("broken line on arm", arm);
    }
    // With the down (0, 1) alone, arm 1 must show 1 and arm 3 must show 0. Arms 2 and 4 must be
    // END_CLOSED until g_spinnerState is 3, when an empty one shows the down's near end.
    const int open = g_openEnd[arm - 1];
    int expected;
    if (n > 0) {
      expected = Arm(arm)[n - 1].farEnd;
    } else if (arm == 3) {
      expected = Arm(1)[0].nearEnd;
    } else {
      expected = g_spinnerState == 3 ? Arm(1)[0].nearEnd : END_CLOSED;
    }
    if (open != expected)
      return Fail("open end of arm", arm) << " is " << open << ", not " << expected;
  }
  if (ArmLength(3) > 0 && Arm(3)[0].nearEnd != Arm(1)[0].nearEnd) {
    return Fail("arm 3 does not start at the down's near end", Arm(3)[0].nearEnd);
  }
  return ::testing::AssertionSuccess();
}
