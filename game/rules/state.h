#pragma once
// The state of the one game of dominoes the program holds: process-wide, reset field by field
// by the game's operations. At start-up the numbers are zero, but the slot, cursor and end
// triples are (1, 1, 1), the triple's default.
#include "scene3d/triple.h"

constexpr int DOMINO_COUNT = 28;  // the double-six set, numbered 1..28; 0 is no domino
constexpr int HAND_SLOTS = 21;
constexpr int ARM_COUNT = 4;
constexpr int ARM_RECORDS = 28;
constexpr int BONE_PILE_ENTRIES = 29;  // entry 0 stays 0
constexpr int FIRST_PILE_DRAW = 15;    // entries 15..28 are the pile after the deal
constexpr int WINNING_SCORE = 250;

constexpr int END_CLOSED = 7;     // an open end that no domino shows
constexpr int NO_MOVE = 21;       // Puter holds no playable domino
constexpr int NO_SELECTION = 29;  // the player has lifted no domino

constexpr float TABLE_Z = 19.0f;  // every domino lying on the table or in a hand
constexpr float LIFTED_Z = 18.0f;

// Wave resources.
constexpr int WAVE_LAND = 139;
constexpr int WAVE_PUTER_PASSES = 140;
constexpr int WAVE_SHUFFLE = 141;

// Status bar panes written by the game.
constexpr int PANE_STATUS = 2;
constexpr int PANE_PUTER_SCORE = 4;
constexpr int PANE_PLAYER_SCORE = 5;

// One domino on the line of play. While it is being laid out nearEnd and farEnd hold the lower
// and the higher value; once played, the matched value and the outer value.
struct PlacedDomino {
  int domino = 0;
  int nearEnd = 0;
  int farEnd = 0;
  C3dTriple position{0.0, 0.0, 0.0};
  double angle = 0.0;
};

extern int g_pipLow[DOMINO_COUNT + 1];
extern int g_pipHigh[DOMINO_COUNT + 1];
extern C3dTriple g_playerSlot[HAND_SLOTS];
extern C3dTriple g_puterSlot[HAND_SLOTS];

extern int g_playerHand[HAND_SLOTS];
extern int g_puterHand[HAND_SLOTS];
extern int g_bonePile[BONE_PILE_ENTRIES];
extern int g_bonePileNext;

// Arms are numbered 1..4; these arrays are indexed by arm - 1.
extern PlacedDomino g_arms[ARM_COUNT][ARM_RECORDS];
extern int g_openEnd[ARM_COUNT];
extern C3dTriple g_armCursor[ARM_COUNT];
extern int g_armBend[ARM_COUNT];
extern C3dTriple g_armEnd[ARM_COUNT];

extern int g_playerScore;
extern int g_puterScore;
extern int g_puterDownsNext;
extern int g_playerTurn;
extern int g_passCount;
extern int g_spinnerState;
extern int g_drawCount;
extern int g_gameMode;
extern int g_puterArm;
extern int g_selectedDomino;

// The four settings (read at start-up, changed by Preferences).
extern double g_moveStep;
extern int g_dominoSet;
extern int g_backgroundChoice;
extern int g_soundOn;

// Fixed tables filled once at start-up.
void FillPipTables();
void FillHandSlots();

// Back to the all-zero state of start-up, with both fixed tables filled; for tests.
void ResetGameState();

// Small readers of the state that the rules use everywhere.
inline PlacedDomino* Arm(int arm) {
  return g_arms[arm - 1];
}
int ArmLength(int arm);
inline bool IsDouble(int domino) {
  return g_pipLow[domino] == g_pipHigh[domino];
}
inline bool Shows(int domino, int value) {
  return g_pipLow[domino] == value || g_pipHigh[domino] == value;
}
inline bool BonePileEmpty() {
  return g_bonePileNext >= BONE_PILE_ENTRIES;
}
// Dominoes in a hand (hands are packed from slot 0).
inline int HandCount(const int* hand) {
  int n = 0;
  while (n < HAND_SLOTS && hand[n] != 0) ++n;
  return n;
}
// Dominoes left in the bone pile; none before the first deal.
inline int PileLeft() {
  return g_bonePileNext < FIRST_PILE_DRAW || BonePileEmpty() ? 0
                                                             : BONE_PILE_ENTRIES - g_bonePileNext;
}
