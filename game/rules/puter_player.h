#pragma once
// Puter as the game frame sees it: told what happens as the table is told it, and asked for its
// move. The frame owns one, made for the level the settings name; the rules know no more of it.
#include <memory>

#include "game/rules/play_report.h"

constexpr int PUTER_CLASSIC = 0;
constexpr int PUTER_STRONG = 1;
constexpr int PUTER_EASY = 2;

// The level in play; the classic Puter unless the settings say otherwise.
extern int g_puterLevel;

class PuterPlayer {
 public:
  virtual ~PuterPlayer() = default;

  // New: nothing of the last game counts.
  virtual void NewGame() {}
  // The game state holds a game it did not see played: an opened game, or the one in progress
  // when it takes Puter's place.
  virtual void GameOpened() {}
  // A deal, a play, a draw, a pass, a score or the game's end, told as the table is told it.
  virtual void Told(const PlayReport& report) { (void)report; }
  // Puter's move now: the slot of g_puterHand to play, or NO_MOVE; sets g_puterArm.
  virtual int Move() = 0;
};

// Makes the Puter of a level.
using PuterPlayerMaker = std::unique_ptr<PuterPlayer> (*)(int level);
