#pragma once
// The one projection of a viewport, used alike by rendering, picking and Transform.
#include <cstdint>

#include "platform/rm/types.h"

namespace rm {

struct Projection {
  float scale;             // pixels per unit of x / z
  float centreX, centreY;  // device pixel position of the camera's axis
  float front, back;       // the visible range of camera distances

  // The viewport rectangle (device pixels) and its field, front and back planes.
  static Projection For(std::uint32_t x, std::uint32_t y, std::uint32_t width, std::uint32_t height,
                        float field, float front, float back);

  // A camera-space point (z > 0) to device pixels.
  float ScreenX(const D3DVECTOR& p, float invZ) const { return centreX + scale * p.x * invZ; }
  float ScreenY(const D3DVECTOR& p, float invZ) const { return centreY - scale * p.y * invZ; }

  // The camera-space direction, with z = 1, of the points that show at device point (sx, sy).
  D3DVECTOR RayThrough(float sx, float sy) const {
    return {(sx - centreX) / scale, (centreY - sy) / scale, 1.0f};
  }
};

}  // namespace rm
