#pragma once
// Triangle setup: everything the raster loop needs, computed once per triangle.
//
// Corners are snapped to 1/16 pixel. Each edge function is an exact integer, positive inside,
// evaluated at pixel centres; the top-left rule is a bias of -1 on edges that are neither top
// nor left, so a pixel centre on an edge shared by two triangles belongs to exactly one.
#include <algorithm>
#include <cassert>
#include <cmath>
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

// Anti-aliasing takes four samples per pixel on a rotated grid, in 1/16 pixel from the pixel
// centre, and shades each pixel once, at its centre. The centre alone decides which surface a
// pixel shows, so picking and the positive depths are those of the aliased render. Along soft
// edges (silhouettes and creases; an edge shared with a front-facing neighbour of the same
// corners stays hard):
// - a pixel whose centre no triangle covers shows the background blended with the nearest
//   triangle that covers some of its samples, by their share; it holds that depth negated, so
//   a covered centre drawn later still wins it;
// - a covered pixel some of whose samples lie outside is noted (EdgeMark) and, once the whole
//   scene is drawn, blended with the pixel beside it on the side of those samples, which shows
//   what lies there (see edge_resolve.h).
// Inside the boxes of small meshes every triangle is also drawn sample by sample
// (see sampled_pixels.h).
constexpr int SAMPLES = 4;
constexpr std::int32_t SAMPLE_OFFSET[SAMPLES][2] = {{-2, -6}, {6, -2}, {-6, 2}, {2, 6}};
constexpr std::int32_t SAMPLE_REACH = 6;  // the largest |offset|
// The number of samples in each mask of samples as bits.
constexpr std::uint8_t SAMPLE_SHARE[1 << SAMPLES] = {0, 1, 1, 2, 1, 2, 2, 3,
                                                     1, 2, 2, 3, 2, 3, 3, 4};

// The pixels a triangle's box reaches, inclusive and not clipped: those whose centres lie in it,
// or with soft edges those whose samples do.
struct PixelBox {
  std::int32_t minX, minY, maxX, maxY;
};
// The first pixel whose centre (16 p + 8) is at or right of a subpixel coordinate, and the
// last at or left of it.
inline std::int32_t FirstCentreFrom(std::int32_t s) {
  return (s - SUBPIXEL_ONE / 2 + SUBPIXEL_ONE - 1) >> SUBPIXEL_BITS;
}
inline std::int32_t LastCentreUpTo(std::int32_t s) {
  return (s - SUBPIXEL_ONE / 2) >> SUBPIXEL_BITS;
}
inline PixelBox ReachedPixels(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c,
                              bool soft) {
  // Soft edges reach pixels whose samples, not centres, lie inside.
  const std::int32_t reach = soft ? SAMPLE_REACH : 0;
  return {FirstCentreFrom(std::min({a.x, b.x, c.x}) - reach),
          FirstCentreFrom(std::min({a.y, b.y, c.y}) - reach),
          LastCentreUpTo(std::max({a.x, b.x, c.x}) + reach),
          LastCentreUpTo(std::max({a.y, b.y, c.y}) + reach)};
}

struct TriangleSetup {
  std::int32_t minX, minY, maxX, maxY;  // pixel box, inclusive, inside the clip rectangle
  std::int32_t originX, originY;        // the pixel the gradients start from
  EdgeFunction edges[3];
  // Per edge: what each sample adds to the edge value at the centre, the most any adds and
  // the most any takes away (both 0 for a hard edge, so that its test is the centre's).
  std::int64_t sample[3][SAMPLES];
  std::int64_t reach[3], inset[3];
  std::int64_t sampleReach[3];  // the most any sample adds, soft or hard
  bool soft;                    // any edge soft
  // Whether some of the band's sampled pixels lie in sampleBox, the pixels any of whose
  // samples the triangle may cover (then sample holds every edge's offsets), and whether all
  // of the box is sampled.
  bool sampled, allSampled;
  PixelBox sampleBox;
  Gradient invZ;
  Gradient red, green, blue;
};

// Rounds a corner to the nearest 1/16 pixel; |x| and |y| must be below COORDINATE_LIMIT
// (the clip volume sees to it). A corner shared by triangles is snapped once.
// The offset makes every coordinate positive, so truncation rounds down.
inline std::int32_t SnapCoordinate(float v) {
  constexpr double OFFSET = 1 << 20;
  static_assert(OFFSET > COORDINATE_LIMIT);
  assert(std::abs(v) * SUBPIXEL_ONE < COORDINATE_LIMIT);
  return static_cast<std::int32_t>(static_cast<double>(v) * SUBPIXEL_ONE + (0.5 + OFFSET)) -
         static_cast<std::int32_t>(OFFSET);
}
inline RasterVertex Snap(const ScreenVertex& v) {
  return {SnapCoordinate(v.x), SnapCoordinate(v.y), v.invZ, v.red, v.green, v.blue};
}

// Twice the signed area in subpixels squared: positive when the corners run clockwise on
// screen (the triangle faces the camera).
inline std::int64_t ScreenArea(const RasterVertex& a, const RasterVertex& b,
                               const RasterVertex& c) {
  return std::int64_t{b.x - a.x} * (c.y - a.y) - std::int64_t{b.y - a.y} * (c.x - a.x);
}

// Soft edges as bits: bit i for the edge opposite corner i.
constexpr std::uint32_t ALL_EDGES_SOFT = 7;

// False when the triangle faces away (corners not clockwise on screen), has no area, or
// covers no pixel of target.clip (for a small one: no pixel centre, nor a sample of one along a
// soft edge; inside a band's sampled pixels, nor a sample of one of those). With flat set every
// corner takes a's colour. softEdges counts only when target.antialias is set.
bool SetUpTriangle(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c,
                   const RasterTarget& target, bool flat, std::uint32_t softEdges,
                   TriangleSetup* out);

}  // namespace rm
