#pragma once
// The Puters of the three levels: the classic one (the default), the easy one and the strong one.
// The level changes only which domino and arm are chosen; drawing, passing and playing go the
// classic way.
#include <memory>
#include <string_view>

#include "game/puter/fair_view.h"
#include "game/rules/puter_player.h"

// "easy" and "strong" give those levels; anything else, or nothing, the classic Puter.
int PuterLevelFromText(std::string_view text);
const char* PuterLevelText(int level);

// The Puter of a level, for the game frame.
std::unique_ptr<PuterPlayer> MakePuterPlayer(int level);

// The strong Puter: what it has seen of the player's draws and passes, and its choice.
class StrongPuter : public PuterPlayer {
 public:
  void NewGame() override { seen.Forget(); }
  void GameOpened() override { seen.Restart(); }
  void Told(const PlayReport& report) override { seen.Told(report); }
  int Move() override;

  const PublicRecord& record() const { return seen; }

 private:
  PublicRecord seen{Side::PUTER};
};

// The slot of the hand that holds the domino; NO_MOVE when none does.
int SlotOf(const int* hand, int domino);
