#include "platform/rm/raster/triangle_setup.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdlib>

#include "platform/rm/raster/sampled_pixels.h"

namespace rm {
namespace {

// The edge from a to b, evaluated at point p; positive on the inside of a clockwise triangle.
EdgeFunction MakeEdge(const RasterVertex& a, const RasterVertex& b, std::int32_t px,
                      std::int32_t py) {
  const std::int64_t dx = b.x - a.x, dy = b.y - a.y;
  return {dx * (py - a.y) - dy * (px - a.x), -dy * SUBPIXEL_ONE, dx * SUBPIXEL_ONE};
}

// Top edges run exactly rightwards, left edges upwards (y grows downwards).
bool IsTopLeft(const RasterVertex& a, const RasterVertex& b) {
  return b.y < a.y || (b.y == a.y && b.x > a.x);
}

// The plane through the three corners' values, in pixels from corner 0 (float is enough: the
// differences are small and the start lies within the triangle's box).
struct Plane {
  float dx1, dy1, dx2, dy2, invArea, startX, startY;

  Gradient Of(float a0, float a1, float a2) const {
    const float d1 = a1 - a0, d2 = a2 - a0;
    const float perX = (d1 * dy2 - d2 * dy1) * invArea;
    const float perY = (d2 * dx1 - d1 * dx2) * invArea;
    return {a0 + perX * startX + perY * startY, perX, perY};
  }
};

}  // namespace

namespace {

// Each sample's share of every edge, and how far the edge reaches out for a soft one. The
// samples lie in pairs about the centre, so two products give all four.
static_assert(SAMPLE_OFFSET[2][0] == -SAMPLE_OFFSET[1][0] &&
              SAMPLE_OFFSET[2][1] == -SAMPLE_OFFSET[1][1] &&
              SAMPLE_OFFSET[3][0] == -SAMPLE_OFFSET[0][0] &&
              SAMPLE_OFFSET[3][1] == -SAMPLE_OFFSET[0][1]);
void SetUpSamples(std::uint32_t softEdges, TriangleSetup* t) {
  t->soft = softEdges != 0;
  for (int i = 0; i < 3; ++i) {
    const std::int64_t perX = t->edges[i].stepX / SUBPIXEL_ONE;
    const std::int64_t perY = t->edges[i].stepY / SUBPIXEL_ONE;
    const std::int64_t first = SAMPLE_OFFSET[0][0] * perX + SAMPLE_OFFSET[0][1] * perY;
    const std::int64_t second = SAMPLE_OFFSET[1][0] * perX + SAMPLE_OFFSET[1][1] * perY;
    std::int64_t* sample = t->sample[i];
    sample[0] = first, sample[1] = second, sample[2] = -second, sample[3] = -first;
    const std::int64_t most = std::max(std::abs(first), std::abs(second));
    const bool soft = softEdges & (1u << i);
    t->sampleReach[i] = most;
    t->reach[i] = soft ? most : 0;
    t->inset[i] = soft ? most : 0;
  }
}

// Whether any sampled pixel of the band lies in box.
bool HoldsSampled(SampledBand& band, const PixelBox& box) {
  if (box.maxX < band.bounds.left || box.minX >= band.bounds.right || box.maxY < band.bounds.top ||
      box.minY >= band.bounds.bottom)
    return false;
  const std::int32_t top = std::max(box.minY, band.bounds.top);
  const std::int32_t bottom = std::min(box.maxY, band.bounds.bottom - 1);
  for (std::int32_t y = top; y <= bottom; ++y) {
    const auto [first, end] = band.Row(y, box.minX, box.maxX);
    if (first != end) return true;
  }
  return false;
}

// Whether the triangle's samples may reach a sampled pixel of the band; sets its sample box.
[[gnu::noinline]] bool ReachesSampled(const RasterVertex& a, const RasterVertex& b,
                                      const RasterVertex& c, const RasterTarget& target,
                                      TriangleSetup* t) {
  const PixelRect& clip = target.clip;
  const PixelBox reached = ReachedPixels(a, b, c, true);
  t->sampleBox = {std::max(clip.left, reached.minX), std::max(clip.top, reached.minY),
                  std::min(clip.right - 1, reached.maxX), std::min(clip.bottom - 1, reached.maxY)};
  const PixelBox& box = t->sampleBox;
  if (box.minX > box.maxX || box.minY > box.maxY) return false;
  t->allSampled = target.meshSampled;
  return target.meshSampled || HoldsSampled(*target.sampled, box);
}

}  // namespace

bool SetUpTriangle(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c,
                   const RasterTarget& target, bool flat, std::uint32_t softEdges,
                   TriangleSetup* out) {
  const RasterVertex* v[3] = {&a, &b, &c};
  const std::int64_t area = ScreenArea(a, b, c);
  if (area <= 0) return false;
  if (!target.antialias) softEdges = 0;

  TriangleSetup& t = *out;
  const PixelRect& view = target.viewport;
  const PixelRect& clip = target.clip;
  t.originX = std::max(view.left, FirstCentreFrom(std::min({a.x, b.x, c.x})));
  t.originY = std::max(view.top, FirstCentreFrom(std::min({a.y, b.y, c.y})));
  const PixelBox box = ReachedPixels(a, b, c, softEdges != 0);
  t.minX = std::max(clip.left, box.minX);
  t.maxX = std::min(clip.right - 1, box.maxX);
  t.minY = std::max(clip.top, box.minY);
  t.maxY = std::min(clip.bottom - 1, box.maxY);
  const bool centres = t.minX <= t.maxX && t.minY <= t.maxY;
  if (__builtin_expect(target.sampled != nullptr, 0)) {
    t.sampled = ReachesSampled(a, b, c, target, &t);
    if (!centres && !t.sampled) return false;
    // Edge values start from the box's first pixel, which a triangle that covers no centre
    // takes from its samples' box.
    if (!centres) t.minX = t.sampleBox.minX, t.minY = t.sampleBox.minY;
  } else {
    if (!centres) return false;
    t.sampled = false;
  }

  // Edge i lies opposite corner i, so its value weighs that corner.
  const std::int32_t startX = t.minX * SUBPIXEL_ONE + SUBPIXEL_ONE / 2;
  const std::int32_t startY = t.minY * SUBPIXEL_ONE + SUBPIXEL_ONE / 2;
  for (int i = 0; i < 3; ++i)
    t.edges[i] = MakeEdge(*v[(i + 1) % 3], *v[(i + 2) % 3], startX, startY);

  constexpr float PIXEL = 1.0f / SUBPIXEL_ONE;
  const std::int32_t originX = t.originX * SUBPIXEL_ONE + SUBPIXEL_ONE / 2;
  const std::int32_t originY = t.originY * SUBPIXEL_ONE + SUBPIXEL_ONE / 2;
  const Plane plane{static_cast<float>(v[1]->x - v[0]->x) * PIXEL,
                    static_cast<float>(v[1]->y - v[0]->y) * PIXEL,
                    static_cast<float>(v[2]->x - v[0]->x) * PIXEL,
                    static_cast<float>(v[2]->y - v[0]->y) * PIXEL,
                    static_cast<float>(SUBPIXEL_ONE * SUBPIXEL_ONE) / static_cast<float>(area),
                    static_cast<float>(originX - v[0]->x) * PIXEL,
                    static_cast<float>(originY - v[0]->y) * PIXEL};
  const RasterVertex& cb = flat ? a : b;
  const RasterVertex& cc = flat ? a : c;
  t.invZ = plane.Of(a.invZ, b.invZ, c.invZ);
  t.red = plane.Of(a.red, cb.red, cc.red);
  t.green = plane.Of(a.green, cb.green, cc.green);
  t.blue = plane.Of(a.blue, cb.blue, cc.blue);

  for (int i = 0; i < 3; ++i)
    if (!IsTopLeft(*v[(i + 1) % 3], *v[(i + 2) % 3])) t.edges[i].value -= 1;
  t.soft = false;
  if (softEdges || t.sampled) SetUpSamples(softEdges, &t);
  if (!centres) t.maxX = t.minX - 1, t.maxY = t.minY - 1;  // no centre to draw, only samples
  return true;
}

}  // namespace rm
