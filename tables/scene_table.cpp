/*
 * Forwards the rules' table operations to the 3D domino table, adding the global settings and pip
 * values. Moving, reading and turning go straight to a domino's shape, so they need a table
 * already built.
 */
#include "tables/scene_table.h"

#include <cassert>

#include "game/rules/state.h"

namespace {

// Every domino the game names has a shape once the table is built.
C3dShape& Shape(const CDominoTable& table, int domino) {
  C3dShape* shape = table.GetShape(domino);
  // GetShape also hands out prototype shapes, so a non-null result alone would not prove that the
  // number names a domino.
  assert(shape != nullptr && domino >= 1 && domino <= DOMINO_COUNT);
  return *shape;
}

}  // namespace

void SceneTable::BuildTableScene() {
  dominoTable.BuildTableScene(g_dominoSet, g_backgroundChoice);
}

void SceneTable::PlaceDomino(int domino, const C3dTriple& position, int faceUp) {
  dominoTable.PlaceDomino(domino, g_pipLow[domino], g_pipHigh[domino], position, faceUp,
                          g_gameMode < 2);
}

void SceneTable::SetDominoPosition(int domino, double x, double y, double z) {
  Shape(dominoTable, domino).SetPosition(x, y, z);
}

C3dTriple SceneTable::GetDominoPosition(int domino) {
  C3dTriple p;
  Shape(dominoTable, domino).GetPosition(p);
  return p;
}

void SceneTable::AddDominoTransform(int domino, const C3dMatrix& matrix, int combine) {
  Shape(dominoTable, domino).AddTransform(matrix, combine);
}
