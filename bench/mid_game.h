#pragma once
// The table the benchmarks draw: a seeded game played on for 12 turns, so a long line and both
// hands lie on the table and the pile is drawn down.
#include "game/puter/auto_player.h"
#include "game/puter/puter_level.h"
#include "game/rules/game_frame.h"
#include "game/rules/table_operations.h"

inline unsigned MidGameSeed() {
  return 5;
}

// Starts the game afresh on `table` and plays it to mid-game (under the caller's clock).
inline void PlayToMidGame(TableOperations& table) {
  ResetGameState();
  g_soundOn = 0;
  g_moveStep = 1.0;
  SetShuffleSeedSource(MidGameSeed);
  CGameFrame game(table, MakePuterPlayer);
  game.OnNewGame();
  for (int t = 0; t < 12 && g_playerTurn == 1; ++t) AutoPlayerActs(game);
}
