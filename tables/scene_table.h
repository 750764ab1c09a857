#pragma once
// The game's table operations over the 3D domino table: building the table, placing dominoes and
// moving and turning their shapes. Rendering, status panes, message boxes and sounds are left to
// the owner (the main frame, or a tool that renders offscreen).
#include "game/rules/table_operations.h"
#include "scene3d/domino_table.h"

class SceneTable : public TableOperations {
 public:
  explicit SceneTable(CDominoTable::SceneAttachment attach = {}) : dominoTable(std::move(attach)) {}

  // The table in the colours of the settings; a domino set outside 1..6 is corrected to 1.
  void BuildTableScene() override;
  // Before the first deal a placed domino keeps turning slowly: the start display.
  void PlaceDomino(int domino, const C3dTriple& position, int faceUp) override;
  void SetDominoPosition(int domino, double x, double y, double z) override;
  C3dTriple GetDominoPosition(int domino) override;
  void AddDominoTransform(int domino, const C3dMatrix& matrix, int combine) override;

  CDominoTable dominoTable;
};
