#pragma once
// Where the next domino of an arm lies: each arm follows a fixed path of straight runs joined by
// right-angle corners, so a long line folds round the table instead of running off it.
#include "game/rules/state.h"

// Writes the record's position and angle and advances the cursor and the arm's bend state.
// `record` still holds the lower and the higher value; `openEnd` is the arm's open end before the
// play (7 for the down, so that no half counts as matched).
void LayOutOnArm1(PlacedDomino& record, C3dTriple& cursor, int openEnd);
void LayOutOnArm2(PlacedDomino& record, C3dTriple& cursor, int openEnd);
void LayOutOnArm3(PlacedDomino& record, C3dTriple& cursor, int openEnd);
void LayOutOnArm4(PlacedDomino& record, C3dTriple& cursor, int openEnd);

// The layout of arm 1..4, with the arm's own cursor.
void LayOutOnArm(int arm, PlacedDomino& record, int openEnd);

// Where the first domino of an arm goes.
C3dTriple ArmStart(int arm);

// Every arm back at its start, as a new hand has it: click targets on an off-table point that no
// domino occupies (their y is left as it was), cursors at their starts, bend states 0.
void ResetArmLayout();

// No domino on any arm or in either hand.
void ClearLineAndHands();
