/*
 * Copies the game's globals into members on construction and writes them back on Restore. Both
 * directions go through Sync, so one list of fields serves saving and restoring. Restore leaves
 * the copy intact and can be called again, but destruction restores nothing. The settings, the
 * fixed tables and what the table shows are outside the copy.
 */
#pragma once
// The whole game state, copied so that a test can try something and put everything back.
#include <algorithm>
#include <cstddef>

#include "game/rules/state.h"

class GameSnapshot {
 public:
  GameSnapshot() { Sync(true); }
  void Restore() { Sync(false); }

 private:
  template <class T, std::size_t N>
  static void Copy(T (&global)[N], T (&kept)[N], bool save) {
    if (save) {
      std::copy(global, global + N, kept);
    } else {
      std::copy(kept, kept + N, global);
    }
  }
  void Sync(bool save) {
    Copy(g_playerHand, playerHand, save);
    Copy(g_puterHand, puterHand, save);
    Copy(g_bonePile, bonePile, save);
    // Copy takes a one-dimensional array, so the arms go row by row.
    for (int a = 0; a < ARM_COUNT; ++a) Copy(g_arms[a], arms[a], save);
    Copy(g_openEnd, openEnd, save);
    Copy(g_armBend, armBend, save);
    Copy(g_armCursor, armCursor, save);
    Copy(g_armEnd, armEnd, save);
    int* const globals[] = {&g_bonePileNext, &g_playerScore, &g_puterScore,    &g_puterDownsNext,
                            &g_playerTurn,   &g_passCount,   &g_spinnerState,  &g_drawCount,
                            &g_gameMode,     &g_puterArm,    &g_selectedDomino};
    for (std::size_t i = 0; i < std::size(globals); ++i) {
      if (save) {
        scalars[i] = *globals[i];
      } else {
        *globals[i] = scalars[i];
      }
    }
  }

  int playerHand[HAND_SLOTS], puterHand[HAND_SLOTS], bonePile[BONE_PILE_ENTRIES];
  PlacedDomino arms[ARM_COUNT][ARM_RECORDS];
  int openEnd[ARM_COUNT], armBend[ARM_COUNT];
  C3dTriple armCursor[ARM_COUNT], armEnd[ARM_COUNT];
  // One entry for each pointer in Sync's globals, in that order; a scalar added there needs room
  // here.
  int scalars[11];
};
