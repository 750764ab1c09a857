#pragma once
// The keyboard's mark on the table: a two-tone frame, a bright cyan band outside a dark one,
// laid round a domino or round the place where a domino would go; cyan, so that it is never
// taken for the aids' gold and red marks. Bright on a dark table and dark on
// a light one, it reads at every domino set and background. It is in a scene only while shown,
// so it is never drawn, and never picked, in a game played with the mouse.
#include <memory>

#include "scene3d/frame.h"
#include "scene3d/scene.h"
#include "scene3d/shape.h"

class CFocusMark {
 public:
  CFocusMark();
  ~CFocusMark();
  CFocusMark(const CFocusMark&) = delete;
  CFocusMark& operator=(const CFocusMark&) = delete;

  // Frames a domino-sized place centred on (x, y, z) of the scene, turned by `angle` degrees
  // about z as a domino lying there would be. A mark shown in another scene leaves it.
  void Show(C3dScene* scene, double x, double y, double z, double angle);
  // Out of the scene it was in; call before that scene goes away.
  void Hide();
  bool Shown() const { return shownIn != nullptr; }
  // Whether `frame` is part of the mark (a pick that lands on it).
  bool Contains(C3dFrame* frame);

 private:
  C3dFrame root;
  std::unique_ptr<C3dShape> bars[8];
  C3dScene* shownIn = nullptr;
};
