#pragma once
// Clipping in camera space, before projection: the front and back planes, and a guard band
// around the viewport that keeps projected corners inside the rasterizer's fixed-point range.
#include <cstdint>

#include "platform/rm/device.h"
#include "platform/rm/projection.h"
#include "platform/rm/types.h"

namespace rm {

// A corner being clipped: camera-space position and colour (0..255).
struct ClipVertex {
  D3DVECTOR position;
  float red, green, blue;
};

// Inside where normal . p + offset >= 0; normals are unit length.
struct ClipPlane {
  D3DVECTOR normal;
  float offset;
  float Distance(const D3DVECTOR& p) const {
    return normal.x * p.x + normal.y * p.y + normal.z * p.z + offset;
  }
};

enum ClipPlaneIndex {
  CLIP_FRONT,
  CLIP_BACK,
  CLIP_LEFT,
  CLIP_RIGHT,
  CLIP_TOP,
  CLIP_BOTTOM,
  CLIP_PLANE_COUNT
};

// A convex polygon gains at most one corner per plane.
constexpr int MAX_CLIPPED_CORNERS = 3 + CLIP_PLANE_COUNT;

struct ClipVolume {
  ClipPlane planes[CLIP_PLANE_COUNT];

  // The projection's front and back planes and the guard band around the viewport.
  static ClipVolume For(const Projection& projection, const PixelRect& viewport);

  // One bit per plane that p lies outside of.
  std::uint32_t Outcode(const D3DVECTOR& p, std::uint32_t planeMask) const;
};

// Clips a convex polygon (in place) against the planes in planeMask; returns the number of
// corners left, 0 when nothing is inside. polygon must hold MAX_CLIPPED_CORNERS.
int ClipPolygon(const ClipVolume& volume, std::uint32_t planeMask, ClipVertex* polygon, int count);

}  // namespace rm
