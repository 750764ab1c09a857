// The player's clicks on dominoes. Which domino was pressed is decided by where it lies,
// compared exactly with the hand slots and the arms' click targets.
#include "game/rules/game_frame.h"

namespace {

bool SameSpot(const C3dTriple& a, const C3dTriple& b) {
  return a.x == b.x && a.y == b.y;
}

}  // namespace

void CGameFrame::PlayerPlays(int slot, int arm) {
  const int domino = g_playerHand[slot];
  if (PlayDomino(domino, arm, 0) == 0) return;
  Tell({PlayEvent::PLAYED, 1, domino, arm});
  g_playerHand[slot] = 0;
  g_playerTurn = 0;
  if (AfterPlay(1) != 0) PuterTurn();
}

void CGameFrame::OnDominoClicked(const C3dTriple& p) {
  if (g_playerTurn != 1) return;

  for (int i = 0; i < HAND_SLOTS; ++i) {
    if (!SameSpot(g_playerSlot[i], p)) continue;
    const int domino = g_playerHand[i];
    if (domino == 0) return;
    if (Arm(1)[0].domino == 0) {
      PlayerPlays(i, 1);
      return;
    }
    // Lift the pressed domino, then lower the one lifted before (which may be the same).
    table.SetDominoPosition(domino, p.x, p.y, LIFTED_Z);
    if (g_selectedDomino != NO_SELECTION) {
      C3dTriple q = table.GetDominoPosition(g_selectedDomino);
      table.SetDominoPosition(g_selectedDomino, q.x, q.y, TABLE_Z);
    }
    g_selectedDomino = domino;
    table.RenderTable();
    return;
  }

  int j = 0;
  while (j < HAND_SLOTS && g_playerHand[j] != g_selectedDomino) ++j;
  if (j == HAND_SLOTS) return;
  const int d = g_playerHand[j];

  int arm = 0;
  for (int candidate : {1, 3, 2, 4}) {
    if (SameSpot(g_armEnd[candidate - 1], p)) {
      arm = candidate;
      break;
    }
  }
  if (arm == 0) return;

  // While one domino is alone on the table both click targets lie on it: a domino that cannot
  // match its higher value is tried on arm 3.
  const int f = Arm(1)[0].domino;
  if (arm == 1 && Arm(3)[0].domino == 0 && Arm(1)[1].domino == 0 && f != 0 &&
      !Shows(d, g_pipHigh[f])) {
    arm = 3;
  }
  PlayerPlays(j, arm);
}

void CGameFrame::OnPlayLiftedDomino(int arm) {
  if (g_playerTurn != 1 || arm < 1 || arm > ARM_COUNT) return;
  int j = 0;
  while (j < HAND_SLOTS && g_playerHand[j] != g_selectedDomino) ++j;
  if (j < HAND_SLOTS) PlayerPlays(j, arm);
}

void CGameFrame::OnLowerDomino() {
  if (g_playerTurn != 1 || g_selectedDomino == NO_SELECTION) return;
  // After a play the selection still names the played domino, which lies on the line.
  int i = 0;
  while (i < HAND_SLOTS && g_playerHand[i] != g_selectedDomino) ++i;
  if (i == HAND_SLOTS) return;
  const C3dTriple p = table.GetDominoPosition(g_selectedDomino);
  table.SetDominoPosition(g_selectedDomino, p.x, p.y, TABLE_Z);
  g_selectedDomino = NO_SELECTION;
  table.RenderTable();
}
