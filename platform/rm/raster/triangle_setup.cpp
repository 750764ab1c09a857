#include "platform/rm/raster/triangle_setup.h"

#include <algorithm>
#include <cmath>

namespace rm {
namespace {

struct Fixed {
  std::int32_t x, y;
};

Fixed Snap(const ScreenVertex& v) {
  return {static_cast<std::int32_t>(std::lrint(v.x * SUBPIXEL_ONE)),
          static_cast<std::int32_t>(std::lrint(v.y * SUBPIXEL_ONE))};
}

// The first pixel whose centre (16 p + 8) is at or right of a subpixel coordinate, and the
// last at or left of it.
std::int32_t FirstCentreFrom(std::int32_t s) { return (s - SUBPIXEL_ONE / 2 + SUBPIXEL_ONE - 1) >> SUBPIXEL_BITS; }
std::int32_t LastCentreUpTo(std::int32_t s) { return (s - SUBPIXEL_ONE / 2) >> SUBPIXEL_BITS; }

// The edge from a to b, evaluated at point p; positive on the inside of a clockwise triangle.
EdgeFunction MakeEdge(Fixed a, Fixed b, Fixed p) {
  const std::int64_t dx = b.x - a.x, dy = b.y - a.y;
  return {dx * (p.y - a.y) - dy * (p.x - a.x), -dy * SUBPIXEL_ONE, dx * SUBPIXEL_ONE};
}

// Top edges run exactly rightwards, left edges upwards (y grows downwards).
bool IsTopLeft(Fixed a, Fixed b) { return b.y < a.y || (b.y == a.y && b.x > a.x); }

// With edge values e_i that weigh corner i, an attribute is sum(e_i * a_i) / area.
Gradient MakeGradient(const EdgeFunction (&e)[3], double invArea, float a0, float a1, float a2) {
  auto weigh = [&](double w0, double w1, double w2) {
    return static_cast<float>((w0 * a0 + w1 * a1 + w2 * a2) * invArea);
  };
  return {weigh(static_cast<double>(e[0].value), static_cast<double>(e[1].value), static_cast<double>(e[2].value)),
          weigh(static_cast<double>(e[0].stepX), static_cast<double>(e[1].stepX), static_cast<double>(e[2].stepX)),
          weigh(static_cast<double>(e[0].stepY), static_cast<double>(e[1].stepY), static_cast<double>(e[2].stepY))};
}

}  // namespace

bool SetUpTriangle(const ScreenVertex& a, const ScreenVertex& b, const ScreenVertex& c,
                   const PixelRect& clip, bool flat, TriangleSetup* out) {
  const Fixed v[3] = {Snap(a), Snap(b), Snap(c)};
  const std::int64_t area = std::int64_t{v[1].x - v[0].x} * (v[2].y - v[0].y) -
                            std::int64_t{v[1].y - v[0].y} * (v[2].x - v[0].x);
  if (area <= 0) return false;

  TriangleSetup& t = *out;
  t.minX = std::max(clip.left, FirstCentreFrom(std::min({v[0].x, v[1].x, v[2].x})));
  t.maxX = std::min(clip.right - 1, LastCentreUpTo(std::max({v[0].x, v[1].x, v[2].x})));
  t.minY = std::max(clip.top, FirstCentreFrom(std::min({v[0].y, v[1].y, v[2].y})));
  t.maxY = std::min(clip.bottom - 1, LastCentreUpTo(std::max({v[0].y, v[1].y, v[2].y})));
  if (t.minX > t.maxX || t.minY > t.maxY) return false;

  // Edge i lies opposite corner i, so its value weighs that corner.
  const Fixed start{t.minX * SUBPIXEL_ONE + SUBPIXEL_ONE / 2, t.minY * SUBPIXEL_ONE + SUBPIXEL_ONE / 2};
  for (int i = 0; i < 3; ++i) t.edges[i] = MakeEdge(v[(i + 1) % 3], v[(i + 2) % 3], start);

  const double invArea = 1.0 / static_cast<double>(area);
  const ScreenVertex& ca = a;
  const ScreenVertex& cb = flat ? a : b;
  const ScreenVertex& cc = flat ? a : c;
  t.invZ = MakeGradient(t.edges, invArea, a.invZ, b.invZ, c.invZ);
  t.red = MakeGradient(t.edges, invArea, ca.red, cb.red, cc.red);
  t.green = MakeGradient(t.edges, invArea, ca.green, cb.green, cc.green);
  t.blue = MakeGradient(t.edges, invArea, ca.blue, cb.blue, cc.blue);

  for (int i = 0; i < 3; ++i)
    if (!IsTopLeft(v[(i + 1) % 3], v[(i + 2) % 3])) t.edges[i].value -= 1;
  return true;
}

}  // namespace rm
