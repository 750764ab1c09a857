/*
 * Constructing a snapshot copies the global game, and Restore writes that copy back. Restore
 * leaves the snapshot unchanged, so one snapshot can undo several tries in turn. Only the globals
 * listed here are covered; shapes on a table stay where the try left them.
 */
#pragma once
// The whole game state, copied so that a test can try something and put everything back.
#include <algorithm>
#include <iterator>

#include "game/state.h"

struct GameSnapshot {
  int playerHand[HAND_SLOTS], puterHand[HAND_SLOTS], bonePile[BONE_PILE_ENTRIES];
  PlacedDomino arms[ARM_COUNT][ARM_RECORDS];
  int openEnd[ARM_COUNT], armBend[ARM_COUNT];
  C3dTriple armCursor[ARM_COUNT], armEnd[ARM_COUNT];
  int scalars[13];

  // Saving and restoring both go through this one list of addresses, so a value cannot return to
  // the wrong global. A new scalar needs its address here and the 13 raised in both arrays and
  // both loops.
  static int* const* Scalars() {
    static int* const all[13] = {
        &g_bonePileNext,   &g_playerScore,  &g_puterScore, &g_puterDownsNext, &g_playerTurn,
        &g_passCount,      &g_spinnerState, &g_drawCount,  &g_gameMode,       &g_puterArm,
        &g_selectedDomino, &g_soundOn,      &g_dominoSet};
    return all;
  }
  GameSnapshot() {
    std::copy(std::begin(g_playerHand), std::end(g_playerHand), playerHand);
    std::copy(std::begin(g_puterHand), std::end(g_puterHand), puterHand);
    std::copy(std::begin(g_bonePile), std::end(g_bonePile), bonePile);
    // The two-dimensional array is copied as one run of ARM_COUNT * ARM_RECORDS records.
    std::copy(&g_arms[0][0], &g_arms[0][0] + ARM_COUNT * ARM_RECORDS, &arms[0][0]);
    std::copy(std::begin(g_openEnd), std::end(g_openEnd), openEnd);
    std::copy(std::begin(g_armBend), std::end(g_armBend), armBend);
    std::copy(std::begin(g_armCursor), std::end(g_armCursor), armCursor);
    std::copy(std::begin(g_armEnd), std::end(g_armEnd), armEnd);
    for (int i = 0; i < 13; ++i) scalars[i] = *Scalars()[i];
  }
  void Restore() const {
    std::copy(std::begin(playerHand), std::end(playerHand), g_playerHand);
    std::copy(std::begin(puterHand), std::end(puterHand), g_puterHand);
    std::copy(std::begin(bonePile), std::end(bonePile), g_bonePile);
    std::copy(&arms[0][0], &arms[0][0] + ARM_COUNT * ARM_RECORDS, &g_arms[0][0]);
    std::copy(std::begin(openEnd), std::end(openEnd), g_openEnd);
    std::copy(std::begin(armBend), std::end(armBend), g_armBend);
    std::copy(std::begin(armCursor), std::end(armCursor), g_armCursor);
    std::copy(std::begin(armEnd), std::end(armEnd), g_armEnd);
    for (int i = 0; i < 13; ++i) *Scalars()[i] = scalars[i];
  }
};
