/*
 * Defines the globals that the rules share and puts them into a known start state. A domino
 * travels through hands, pile and arms as a number, and its values are looked up in the pip
 * tables, so FillPipTables has to run before pips or doubles are asked for. Hands and arms end at
 * their first 0, which is why they must stay packed from index 0.
 */
#include "game/rules/state.h"

#include <algorithm>
#include <iterator>

int g_pipLow[DOMINO_COUNT + 1];
int g_pipHigh[DOMINO_COUNT + 1];
C3dTriple g_playerSlot[HAND_SLOTS];
C3dTriple g_puterSlot[HAND_SLOTS];

int g_playerHand[HAND_SLOTS];
int g_puterHand[HAND_SLOTS];
int g_bonePile[BONE_PILE_ENTRIES];
int g_bonePileNext;

PlacedDomino g_arms[ARM_COUNT][ARM_RECORDS];
int g_openEnd[ARM_COUNT];
C3dTriple g_armCursor[ARM_COUNT];
int g_armBend[ARM_COUNT];
C3dTriple g_armEnd[ARM_COUNT];

int g_playerScore;
int g_puterScore;
int g_puterDownsNext;
int g_playerTurn;
int g_passCount;
int g_spinnerState;
int g_drawCount;
int g_gameMode;
int g_puterArm;
int g_selectedDomino;

double g_moveStep;
int g_dominoSet;
int g_backgroundChoice;
int g_soundOn;

void FillPipTables() {
  // An empty slot thus adds no pips, but IsDouble(0) is true, so readers test for 0 first.
  g_pipLow[0] = g_pipHigh[0] = 0;
  // Numbers 1..7 are (0, 0) to (0, 6), 8 is (1, 1), and 28 is (6, 6).
  int n = 1;
  for (int low = 0; low <= 6; ++low) {
    for (int high = low; high <= 6; ++high, ++n) {
      g_pipLow[n] = low;
      g_pipHigh[n] = high;
    }
  }
}

void FillHandSlots() {
  // Given as double constants and stored as floats: picking compares them exactly.
  for (int k = 0; k < HAND_SLOTS; ++k) {
    double x = -13.0 + 1.2 * k;
    g_playerSlot[k] = C3dTriple(x, -6.7, 19.0);
    g_puterSlot[k] = C3dTriple(x, 14.0, 19.0);
  }
}

void ResetGameState() {
  std::fill(std::begin(g_playerHand), std::end(g_playerHand), 0);
  std::fill(std::begin(g_puterHand), std::end(g_puterHand), 0);
  std::fill(std::begin(g_bonePile), std::end(g_bonePile), 0);
  for (auto& arm : g_arms) std::fill(std::begin(arm), std::end(arm), PlacedDomino{});
  for (int a = 0; a < ARM_COUNT; ++a) {
    g_openEnd[a] = 0;
    g_armCursor[a] = C3dTriple(0.0, 0.0, 0.0);
    g_armBend[a] = 0;
    g_armEnd[a] = C3dTriple(0.0, 0.0, 0.0);
  }
  g_bonePileNext = g_playerScore = g_puterScore = g_puterDownsNext = g_playerTurn = 0;
  g_passCount = g_spinnerState = g_drawCount = g_gameMode = g_puterArm = 0;
  g_selectedDomino = 0;
  // The settings do not reset to zero; g_soundOn, for one, must be exactly 1 for a sound to play.
  g_moveStep = 0.5;
  g_dominoSet = 1;
  g_backgroundChoice = 1;
  g_soundOn = 1;
  FillPipTables();
  FillHandSlots();
}

int ArmLength(int arm) {
  const PlacedDomino* records = Arm(arm);
  int n = 0;
  while (n < ARM_RECORDS && records[n].domino != 0) ++n;
  return n;
}
