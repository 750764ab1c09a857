#pragma once
// Marks drawn into the table scene for the aids a player may turn on: a halo behind a domino,
// and the outline of a domino's place. They are lit like the dominoes; with none shown the
// scene is exactly the designed one.
//
// Ownership: the marks own their shapes and take them out of the scene when cleared. A scene
// or domino that goes away first unties them (the engine clears a dead parent), so clearing
// afterwards is safe.
#include <memory>
#include <vector>

#include "scene3d/domino_colors.h"
#include "scene3d/shape.h"
#include "scene3d/triple.h"

class CTableMarks {
 public:
  CTableMarks() = default;
  CTableMarks(const CTableMarks&) = delete;
  CTableMarks& operator=(const CTableMarks&) = delete;
  ~CTableMarks() { Clear(); }

  void Clear();
  bool Empty() const { return marks.empty(); }

  // A rim around a face-up domino, `side` wide beside its long edges and `end` beyond its
  // ends, in the plane of its face (`back` behind a rim that does not go back) and carried by
  // it: it moves with the domino, and the pick finds the domino through it.
  void AddHalo(C3dShape* domino, const TableColor& color, double side, double end, double back);
  // The outline of a domino lying at `position` in `parent`'s coordinates, turned `angle`
  // degrees about z, in the plane of its face, facing the camera; `grow` widens it on both sides
  // and puts it behind an outline of the same place that does not grow.
  void AddOutline(C3dFrame* parent, const C3dTriple& position, double angle,
                  const TableColor& color, double grow);

 private:
  std::vector<std::unique_ptr<C3dShape>> marks;
};
