#pragma once
// A table that shows nothing and keeps only where each domino lies, which the player's clicks
// read back: for playing whole games without a window (the match tool, benchmarks).
#include <string>

#include "game/rules/state.h"
#include "game/rules/table_operations.h"

class HeadlessTable : public TableOperations {
 public:
  void BuildTableScene() override {}
  void PlaceDomino(int domino, const C3dTriple& p, int) override { at[domino] = p; }
  void SetDominoPosition(int domino, double x, double y, double z) override {
    at[domino] = C3dTriple(x, y, z);
  }
  C3dTriple GetDominoPosition(int domino) override { return at[domino]; }
  void AddDominoTransform(int, const C3dMatrix&, int) override {}
  void RenderTable() override {}
  void SetPaneText(int, const std::string&) override {}
  void MessageBox(const std::string&, unsigned) override {}
  void PlaySound(int) override {}

 private:
  C3dTriple at[DOMINO_COUNT + 1];
};
