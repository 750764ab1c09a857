#pragma once
// Triangle setup: everything the raster loop needs, computed once per triangle.
//
// Corners are snapped to 1/16 pixel. Each edge function is an exact integer, positive inside,
// evaluated at pixel centres; the top-left rule is a bias of -1 on edges that are neither top
// nor left, so a pixel centre on an edge shared by two triangles belongs to exactly one.
#include <cstdint>

#include "platform/rm/raster/raster_target.h"
#include "platform/rm/types.h"

namespace rm {

constexpr int SUBPIXEL_BITS = 4;
constexpr std::int32_t SUBPIXEL_ONE = 1 << SUBPIXEL_BITS;
// Geometry is clipped to this many pixels beyond the viewport, so corners stay within
// COORDINATE_LIMIT of the origin (the clip volume guarantees it).
constexpr float GUARD_BAND = 8192;
constexpr std::int64_t COORDINATE_LIMIT = (MAX_TARGET_SIDE + 8192) * SUBPIXEL_ONE;
// An edge value is a difference of two products of coordinate differences (each at most
// 2 * COORDINATE_LIMIT), and the raster loop adds at most a few steps past that.
static_assert((2 * COORDINATE_LIMIT) * (2 * COORDINATE_LIMIT) * 4 < (std::int64_t{1} << 62),
              "edge functions must not overflow 64 bits");

struct EdgeFunction {
  std::int64_t value;  // at the first pixel centre of the box, biased by the fill rule
  std::int64_t stepX;  // one pixel right
  std::int64_t stepY;  // one pixel down
};

// An attribute linear in screen space.
struct Gradient {
  float value;  // at the first pixel centre of the box
  float perX;
  float perY;
};

struct TriangleSetup {
  std::int32_t minX, minY, maxX, maxY;  // pixel box, inclusive, inside the clip rectangle
  EdgeFunction edges[3];
  Gradient invZ;
  Gradient red, green, blue;
};

// Rounds a corner to the nearest 1/16 pixel; |x| and |y| must be below COORDINATE_LIMIT
// (the clip volume sees to it). A corner shared by triangles is snapped once.
RasterVertex Snap(const ScreenVertex& v);

// False when the triangle faces away (corners not clockwise on screen), has no area, or
// covers no pixel centre inside clip. With flat set every corner takes a's colour.
bool SetUpTriangle(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c,
                   const PixelRect& clip, bool flat, TriangleSetup* out);

}  // namespace rm
