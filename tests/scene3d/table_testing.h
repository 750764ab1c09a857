#pragma once
// Reading the built table back as the pick reads it: from engine frames to their wrappers.
#include <string>
#include <vector>

#include "scene3d/shape.h"

// The wrapper of an engine frame, found as the pick finds it.
inline C3dShape* ShapeOf(const rm::Ref<rm::Frame>& frame) {
  auto* object = reinterpret_cast<CObject*>(frame->GetAppData());
  return object && object->IsKindOf(RUNTIME_CLASS(C3dShape)) ? static_cast<C3dShape*>(object)
                                                             : nullptr;
}

// The decorations under a domino with the given name, in the order they were attached.
inline std::vector<C3dShape*> Pieces(C3dShape* domino, const std::string& name) {
  std::vector<C3dShape*> found;
  for (const rm::Ref<rm::Frame>& child : domino->frame->ChildFrames()) {
    C3dShape* shape = ShapeOf(child);
    if (shape && shape->name == name) found.push_back(shape);
  }
  return found;
}

inline rm::D3DVECTOR PositionOf(C3dFrame* frame) {
  rm::D3DVECTOR p{};
  frame->GetPosition(p);
  return p;
}
