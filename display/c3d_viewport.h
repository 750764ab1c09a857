#pragma once
// A viewport as large as the device, looking through the stage's camera; it also answers which
// shape lies under a point.
#include <cstdint>

#include "platform/rm/object.h"
#include "platform/rm/viewport.h"
#include "scene3d/object.h"

class C3dDevice;
class C3dFrame;
class C3dShape;

struct CRect {
  std::int32_t left, top, right, bottom;
};

class C3dViewport : public C3dObject {
  DECLARE_DYNAMIC(C3dViewport)

 public:
  // A viewport at the device's top-left corner with its back plane at 5000.
  bool Create(C3dDevice& device, C3dFrame* camera, std::uint32_t width, std::uint32_t height);
  void Clear();
  bool Render(C3dFrame* frame);
  void ForceUpdate(const CRect& rect);
  void SetField(double field);
  // The shape whose frame carries the nearest visual under the point, or null.
  C3dShape* Pick(std::int32_t x, std::int32_t y);

  rm::Ref<rm::Viewport> viewport;
};
