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

  // The aids' three marks: a gold rim for a domino that can play, a red one for the domino
  // just played by the other side, and a gold outline where a lifted domino would lie. Each
  // has a dark rim around it, so that it reads on every background, black to pale pink.
  void AddPlayable(C3dShape* domino);
  void AddLastPlayed(C3dShape* domino);
  void AddLanding(C3dFrame* parent, const C3dTriple& position, double angle);

  static constexpr TableColor GOLD{1.0, 0.78, 0.0};
  static constexpr TableColor RED{1.0, 0.2, 0.25};
  static constexpr TableColor DARK{0.08, 0.08, 0.12};

 private:
  // A rim around a face-up domino, `side` wide beside its long edges and `end` beyond its
  // ends, in the plane of its face (`back` behind a rim that does not go back) and carried by
  // it: it moves with the domino, and the pick finds the domino through it.
  void AddHalo(C3dShape* domino, const TableColor& color, double side, double end, double back);
  // The outline of a domino lying at `position` in `parent`'s coordinates, turned `angle`
  // degrees about z, in the plane of its face, facing the camera; `grow` widens it on both sides
  // and puts it behind an outline of the same place that does not grow.
  void AddOutline(C3dFrame* parent, const C3dTriple& position, double angle,
                  const TableColor& color, double grow);

  std::vector<std::unique_ptr<C3dShape>> marks;
};
