// A played domino is lifted, turned face up if it is Puter's, glides to its place, turns to its
// angle, pauses and drops with a click.
#include "game/rules/game_frame.h"
#include "platform/core/clock.h"

void WaitMilliseconds(std::uint32_t ms) {
  const std::uint32_t start = core::GetTickCount();
  const std::uint32_t end = start + ms;
  if (end <= start) return;  // nothing to wait, or the end would pass the 32-bit limit
  for (std::uint32_t now = start; now < end; now = core::GetTickCount()) {
    core::SleepBetweenTicks(end - now);
  }
}

void CGameFrame::MoveDomino(int domino, const PlacedDomino& record, int turnOver) {
  C3dTriple p = table.GetDominoPosition(domino);

  // A domino the player has selected is already lifted.
  if (p.z != LIFTED_Z) {
    p.z = LIFTED_Z;
    table.SetDominoPosition(domino, p.x, p.y, LIFTED_Z);
    if (turnOver == 1) {
      C3dMatrix halfTurn;
      halfTurn.Rotate(0.0, 180.0, 0.0);
      table.AddDominoTransform(domino, halfTurn, 1);
    }
    table.RenderTable();
    WaitMilliseconds(400);
  }

  // The number of glide steps depends only on the speed; it is counted on the horizontal distance.
  const double dx = static_cast<double>(record.position.x) - p.x;
  const double dy = static_cast<double>(record.position.y) - p.y;
  double remaining = dx < 0 ? -dx : dx;
  const double share = remaining * g_moveStep;
  remaining -= share;
  while (remaining > 0.0) {
    p.x = static_cast<float>(p.x + dx * g_moveStep);
    p.y = static_cast<float>(p.y + dy * g_moveStep);
    table.SetDominoPosition(domino, p.x, p.y, LIFTED_Z);
    table.RenderTable();
    remaining -= share;
  }

  table.SetDominoPosition(domino, record.position.x, record.position.y, LIFTED_Z);
  table.RenderTable();
  if (record.angle != 0.0) {
    C3dMatrix turn;
    turn.Rotate(0.0, 0.0, record.angle);
    table.AddDominoTransform(domino, turn, 1);
  }
  table.RenderTable();
  // The game speeds up once seven or more dominoes have been drawn since the deal.
  WaitMilliseconds(g_drawCount < 7 ? 400 : 200);

  table.SetDominoPosition(domino, record.position.x, record.position.y, record.position.z);
  if (g_soundOn == 1 && g_drawCount <= 6) {
    table.PlaySound(WAVE_LAND);
    table.RenderTable();
  } else {
    table.RenderTable();
    PlaySound(WAVE_LAND);
  }
}
