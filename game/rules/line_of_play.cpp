// Playing a domino onto an arm, and the first double becoming the spinner.
#include <cassert>
#include <utility>

#include "game/rules/game_frame.h"
#include "game/rules/layout.h"
#include "platform/core/game_text.h"
#include "platform/core/message_types.h"

namespace {

PlacedDomino FreshRecord(int domino) {
  PlacedDomino record;
  record.domino = domino;
  record.nearEnd = g_pipLow[domino];
  record.farEnd = g_pipHigh[domino];
  return record;
}

C3dMatrix Turn(double ax, double ay, double az) {
  C3dMatrix m;
  m.Rotate(ax, ay, az);
  return m;
}

}  // namespace

// The value equal to the open end goes to nearEnd, the other to farEnd, which the arm now shows.
void CGameFrame::TurnEnds(int arm, PlacedDomino& record) {
  int& openEnd = g_openEnd[arm - 1];
  if (record.farEnd == openEnd) std::swap(record.nearEnd, record.farEnd);
  openEnd = record.farEnd;
}

int CGameFrame::PlayDomino(int domino, int arm, int turnOver) {
  PlacedDomino* records = Arm(arm);

  if (arm == 1 && records[0].domino == 0) {
    // The down: its lower half faces arm 3, its higher half arm 1.
    PlacedDomino& down = records[0];
    down = FreshRecord(domino);
    LayOutOnArm(1, down, END_CLOSED);
    MoveDomino(domino, down, turnOver);
    g_openEnd[2] = down.nearEnd;
    g_openEnd[0] = down.farEnd;
    g_armEnd[0] = g_armEnd[2] = down.position;
    if (IsDouble(domino) && g_spinnerState == 0) MakeSpinner(down);
    return 1;
  }

  if (!Shows(domino, g_openEnd[arm - 1])) {
    table.MessageBox(GameText::tr("That domino won't play there!"), MB_OK);
    return 0;
  }

  PlacedDomino& record = records[ArmLength(arm)];
  record = FreshRecord(domino);
  LayOutOnArm(arm, record, g_openEnd[arm - 1]);
  MoveDomino(domino, record, turnOver);
  g_armEnd[arm - 1] = record.position;
  TurnEnds(arm, record);
  if (IsDouble(domino) && g_spinnerState == 0) MakeSpinner(record);
  return 1;
}

void CGameFrame::ShowLaidOut(int arm, PlacedDomino& record) {
  const int d = record.domino;
  record.nearEnd = g_pipLow[d];
  record.farEnd = g_pipHigh[d];
  table.AddDominoTransform(d, C3dMatrix(), 0);
  LayOutOnArm(arm, record, g_openEnd[arm - 1]);
  table.SetDominoPosition(d, record.position.x, record.position.y, record.position.z);
  if (record.angle != 0.0) table.AddDominoTransform(d, Turn(0.0, 0.0, record.angle), 1);
}

void CGameFrame::LayOutAndShow(int arm, PlacedDomino& record) {
  ShowLaidOut(arm, record);
  TurnEnds(arm, record);
  g_armEnd[arm - 1] = record.position;
}

void CGameFrame::MakeSpinner(PlacedDomino spinner) {
  // The whole line, from the far end of arm 3 through the down to the far end of arm 1.
  constexpr int LINE = 2 * ARM_RECORDS;
  PlacedDomino line[LINE];
  for (int i = 0; i < ARM_RECORDS; ++i) {
    line[i] = Arm(3)[ARM_RECORDS - 1 - i];
    line[ARM_RECORDS + i] = Arm(1)[i];
  }
  for (int i = 0; i < ARM_RECORDS; ++i) Arm(1)[i].domino = Arm(3)[i].domino = 0;

  g_armCursor[0] = ArmStart(1);
  g_armCursor[2] = ArmStart(3);
  g_armBend[0] = g_armBend[2] = 0;

  int j = 0;
  while (j < LINE && line[j].domino != spinner.domino) ++j;
  assert(j < LINE && "the double has just been played onto the line");
  g_openEnd[0] = g_openEnd[2] = spinner.nearEnd;

  // Walk outwards from the double: what followed it becomes arm 1, what came before it arm 3.
  int forward = j, backward = j - 1;
  for (int i = 0;; ++i, ++forward, --backward) {
    const bool forwardHolds = forward < LINE && line[forward].domino != 0;
    const bool backwardHolds = backward >= 0 && line[backward].domino != 0;
    if (!forwardHolds && !backwardHolds) break;
    // Every record the walk passes on the line is copied, an empty one too; only a domino is
    // laid out again.
    if (forward < LINE) {
      Arm(1)[i] = line[forward];
      if (forwardHolds) LayOutAndShow(1, Arm(1)[i]);
    }
    if (backward >= 0) {
      Arm(3)[i] = line[backward];
      if (backwardHolds) LayOutAndShow(3, Arm(3)[i]);
    }
  }

  g_spinnerState = 1;
  if (Arm(3)[0].domino == 0) {
    g_openEnd[2] = Arm(1)[0].nearEnd;
    g_armEnd[2] = Arm(1)[0].position;
  }
  table.RenderTable();
}

// Opening of the spinner's side arms, at the end of each play.
void CGameFrame::AdvanceSpinner() {
  const PlacedDomino& spinner = Arm(1)[0];
  if (g_spinnerState == 2 && Arm(3)[0].domino != 0 && Arm(1)[1].domino != 0) {
    g_openEnd[1] = g_openEnd[3] = spinner.nearEnd;
    g_armEnd[1] = g_armEnd[3] = spinner.position;
    g_spinnerState = 3;
  }
  if (g_spinnerState == 1) {
    g_spinnerState = 2;
    if (Arm(3)[0].domino == 0) g_armEnd[2] = spinner.position;
    if (Arm(1)[1].domino == 0) g_armEnd[0] = spinner.position;
  }
}
