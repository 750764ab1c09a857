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

// An attribute linear in screen space (Value a vector type: several at once, lane by lane).
template <class Value>
struct GradientOf {
  Value value;  // at the first pixel centre of the box
  Value perX;
  Value perY;
};
using Gradient = GradientOf<float>;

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
// Inside the boxes of small meshes every triangle is also drawn sample by sample, and a small
// mesh's small triangles draw their centres there too (see sampled_pixels.h, sample_raster.h).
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
  // Per soft edge: what each sample adds to the edge value at the centre, the most any adds and
  // the most any takes away (all 0 for a hard edge, so that its test is the centre's).
  std::int64_t sample[3][SAMPLES];
  std::int64_t reach[3], inset[3];
  bool soft;  // any edge soft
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

// The edge from a to b, evaluated at the pixel centre (px, py) in subpixels and biased by the
// fill rule; positive on the inside of a clockwise triangle. Top edges run exactly rightwards,
// left edges upwards (y grows downwards); without branches, for which edges they are is as good
// as random from one triangle to the next.
inline bool IsTopLeft(const RasterVertex& a, const RasterVertex& b) {
  return (b.y < a.y) | ((b.y == a.y) & (b.x > a.x));
}
inline EdgeFunction MakeEdge(const RasterVertex& a, const RasterVertex& b, std::int32_t px,
                             std::int32_t py) {
  const std::int64_t dx = b.x - a.x, dy = b.y - a.y;
  return {dx * (py - a.y) - dy * (px - a.x) - !IsTopLeft(a, b), -dy * SUBPIXEL_ONE,
          dx * SUBPIXEL_ONE};
}

// What each sample adds to an edge's value at the pixel centre. The samples lie in pairs about
// the centre, so two products give all four.
static_assert(SAMPLE_OFFSET[2][0] == -SAMPLE_OFFSET[1][0] &&
              SAMPLE_OFFSET[2][1] == -SAMPLE_OFFSET[1][1] &&
              SAMPLE_OFFSET[3][0] == -SAMPLE_OFFSET[0][0] &&
              SAMPLE_OFFSET[3][1] == -SAMPLE_OFFSET[0][1]);
// perX and perY: the edge's value per subpixel right and down.
template <class Value>
Value SampleShares(Value perX, Value perY, Value* sample) {
  const Value first = SAMPLE_OFFSET[0][0] * perX + SAMPLE_OFFSET[0][1] * perY;
  const Value second = SAMPLE_OFFSET[1][0] * perX + SAMPLE_OFFSET[1][1] * perY;
  sample[0] = first, sample[1] = second, sample[2] = -second, sample[3] = -first;
  return std::max(std::abs(first), std::abs(second));  // the most any sample adds
}
inline std::int64_t SampleShares(const EdgeFunction& edge, std::int64_t* sample) {
  return SampleShares(edge.stepX / SUBPIXEL_ONE, edge.stepY / SUBPIXEL_ONE, sample);
}

// The pixel a triangle's gradients start from: its first pixel centre, kept in the viewport,
// so every band computes a pixel exactly as one band over the whole viewport would.
inline std::int32_t GradientOrigin(std::int32_t a, std::int32_t b, std::int32_t c,
                                   std::int32_t viewportStart) {
  return std::max(viewportStart, FirstCentreFrom(std::min({a, b, c})));
}

// The plane through the three corners' values, in pixels from corner 0, started at the centre
// of pixel (originX, originY); float is enough: the differences are small and the start lies
// within the triangle's box. area: ScreenArea of the corners.
struct ScreenPlane {
  float dx1, dy1, dx2, dy2, invArea, startX, startY;

  ScreenPlane(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c,
              std::int64_t area, std::int32_t originX, std::int32_t originY) {
    constexpr float PIXEL = 1.0f / SUBPIXEL_ONE;
    dx1 = static_cast<float>(b.x - a.x) * PIXEL, dy1 = static_cast<float>(b.y - a.y) * PIXEL;
    dx2 = static_cast<float>(c.x - a.x) * PIXEL, dy2 = static_cast<float>(c.y - a.y) * PIXEL;
    invArea = static_cast<float>(SUBPIXEL_ONE * SUBPIXEL_ONE) / static_cast<float>(area);
    startX = static_cast<float>(originX * SUBPIXEL_ONE + SUBPIXEL_ONE / 2 - a.x) * PIXEL;
    startY = static_cast<float>(originY * SUBPIXEL_ONE + SUBPIXEL_ONE / 2 - a.y) * PIXEL;
  }

  template <class Value>
  GradientOf<Value> Of(Value a0, Value a1, Value a2) const {
    const Value d1 = a1 - a0, d2 = a2 - a0;
    const Value perX = (d1 * dy2 - d2 * dy1) * invArea;
    const Value perY = (d2 * dx1 - d1 * dx2) * invArea;
    return {a0 + perX * startX + perY * startY, perX, perY};
  }
};

// Soft edges as bits: bit i for the edge opposite corner i.
constexpr std::uint32_t ALL_EDGES_SOFT = 7;

// False when the triangle faces away (corners not clockwise on screen), has no area, or
// covers no pixel of target.clip (for a small one: no pixel centre, nor a sample of one along a
// soft edge). With flat set every corner takes a's colour. softEdges counts only when
// target.antialias is set. The band's sampled pixels are drawn apart (see sample_raster.h).
bool SetUpTriangle(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c,
                   const RasterTarget& target, bool flat, std::uint32_t softEdges,
                   TriangleSetup* out);

}  // namespace rm
