#pragma once
// Everything the game does to what the player sees and hears goes through these operations:
// the main frame implements them over the 3D table, tests with a recording table.
#include <string>

#include "game/rules/play_report.h"
#include "scene3d/matrix.h"
#include "scene3d/triple.h"

class TableOperations {
 public:
  virtual ~TableOperations() = default;

  // Afterwards no domino is shown anywhere and each of the 28 can be placed again.
  virtual void BuildTableScene() = 0;
  // Puts the domino into the table scene at the position, pips toward the viewer when face up.
  virtual void PlaceDomino(int domino, const C3dTriple& position, int faceUp) = 0;

  // Frame operations on domino d's shape, relative to the table scene. A position reads back
  // exactly as it was set: picking compares positions for equality.
  virtual void SetDominoPosition(int domino, double x, double y, double z) = 0;
  virtual C3dTriple GetDominoPosition(int domino) = 0;
  // combine 0 replaces the whole transform (turns and position), 1 turns in own coordinates.
  virtual void AddDominoTransform(int domino, const C3dMatrix& matrix, int combine) = 0;

  // Renders the table as it now stands; it is on the screen when the call returns.
  virtual void RenderTable() = 0;
  // Pane 2 status, 4 Puter's score, 5 player's score; shown at once.
  virtual void SetPaneText(int pane, const std::string& text) = 0;

  // Modal message box with the application's caption.
  virtual void MessageBox(const std::string& text, unsigned type) = 0;
  // Starts a wave resource playing and returns at once; called only while sound is on.
  virtual void PlaySound(int wave) = 0;
  // Something has just happened (a play, a draw, a pass, a score, a deal, the game's end); a
  // table that has no one to tell ignores it. The designed table shows none of it.
  virtual void Report(const PlayReport& report) { (void)report; }
};
