// The game frame's Puter: made for the level, told what happens, asked for its move.
#include "game/rules/game_frame.h"

int g_puterLevel = PUTER_CLASSIC;

PuterPlayer& CGameFrame::Puter() {
  if (makePuter != nullptr && (puter == nullptr || puterLevel != g_puterLevel)) {
    // A level chosen mid-game plays from the next move, knowing only what it is told from then.
    puterLevel = g_puterLevel;
    puter = makePuter(puterLevel);
    puter->GameOpened();
  }
  return *puter;
}

void CGameFrame::UsePuter(std::unique_ptr<PuterPlayer> player) {
  makePuter = nullptr;
  puter = std::move(player);
  puter->GameOpened();
}

void CGameFrame::GameOpened() {
  Puter().GameOpened();
}

void CGameFrame::Tell(const PlayReport& report) {
  table.Report(report);
  // A level chosen since takes the game as it stands when it is next asked, not halfway
  // through a report.
  if (puter != nullptr) puter->Told(report);
}
