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

// Top edges run exactly rightwards, left edges upwards (y grows downwards). Without branches:
// which edges they are is as good as random from one triangle to the next.
bool IsTopLeft(const RasterVertex& a, const RasterVertex& b) {
  return (b.y < a.y) | ((b.y == a.y) & (b.x > a.x));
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
[[gnu::noinline]] bool ReachesSampled(const RasterVertex* const* v, const RasterTarget& target,
                                      PixelBox* box) {
  const PixelRect& clip = target.clip;
  const PixelBox reached = ReachedPixels(*v[0], *v[1], *v[2], true);
  *box = {std::max(clip.left, reached.minX), std::max(clip.top, reached.minY),
          std::min(clip.right - 1, reached.maxX), std::min(clip.bottom - 1, reached.maxY)};
  if (box->minX > box->maxX || box->minY > box->maxY) return false;
  return target.meshSampled || HoldsSampled(*target.sampled, *box);
}

// How far a soft edge's samples reach out from the pixel centre, in edge value.
std::int64_t Reach(const EdgeFunction& edge) {
  const std::int64_t perX = edge.stepX / SUBPIXEL_ONE, perY = edge.stepY / SUBPIXEL_ONE;
  std::int64_t reach = 0;
  for (int s = 0; s < SAMPLES; ++s)
    reach = std::max(reach, SAMPLE_OFFSET[s][0] * perX + SAMPLE_OFFSET[s][1] * perY);
  return reach;
}

// Most triangles of a table are a pixel or two across, and most of those hold no pixel centre:
// a box of up to 2 x 2 pixels is searched for a centre inside (or, with soft edges, one whose
// samples may be) before anything else is set up. The four centres are tested at once, those
// outside the box left out: no branch on which of them is inside, which no predictor guesses.
// Larger boxes are taken as they come (searching them costs more than it saves).
bool ReachesAnyPixel(const EdgeFunction* edges, const std::int64_t* reach, std::int32_t width,
                     std::int32_t height) {
  if (width > 2 || height > 2) return true;
  const auto inside = [&](std::int64_t dx, std::int64_t dy) {
    std::int64_t signs = 0;
    for (int i = 0; i < 3; ++i)
      signs |= edges[i].value + reach[i] + dx * edges[i].stepX + dy * edges[i].stepY;
    return signs >= 0;
  };
  const bool wide = width == 2, tall = height == 2;
  return inside(0, 0) | (wide & inside(1, 0)) | (tall & inside(0, 1)) |
         (wide & tall & inside(1, 1));
}

}  // namespace

bool SetUpTriangle(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c,
                   const RasterTarget& target, bool flat, std::uint32_t softEdges,
                   TriangleSetup* out) {
  // Nothing is written to out until the triangle is known to reach a pixel: the box and edges
  // stay in locals, and the corners are read once.
  const RasterVertex* const v[3] = {&a, &b, &c};
  const std::int64_t area = ScreenArea(*v[0], *v[1], *v[2]);
  if (area <= 0) return false;
  if (!target.antialias) softEdges = 0;

  const PixelRect& clip = target.clip;
  const PixelBox box = ReachedPixels(*v[0], *v[1], *v[2], softEdges != 0);
  std::int32_t minX = std::max(clip.left, box.minX);
  const std::int32_t maxX = std::min(clip.right - 1, box.maxX);
  std::int32_t minY = std::max(clip.top, box.minY);
  const std::int32_t maxY = std::min(clip.bottom - 1, box.maxY);
  bool centres = minX <= maxX && minY <= maxY;
  // Inside a band's sampled pixels a triangle may reach samples and no centre.
  PixelBox sampleBox{0, 0, -1, -1};
  const bool sampled = target.sampled != nullptr && ReachesSampled(v, target, &sampleBox);
  if (!centres && !sampled) return false;
  // Edge values start from the box's first pixel, which a triangle that covers no centre takes
  // from its samples' box.
  if (!centres) minX = sampleBox.minX, minY = sampleBox.minY;

  // Edge i lies opposite corner i, so its value weighs that corner.
  const std::int32_t startX = minX * SUBPIXEL_ONE + SUBPIXEL_ONE / 2;
  const std::int32_t startY = minY * SUBPIXEL_ONE + SUBPIXEL_ONE / 2;
  EdgeFunction edges[3];
  std::int64_t reach[3] = {0, 0, 0};
  for (int i = 0; i < 3; ++i) {
    const RasterVertex& from = *v[(i + 1) % 3];
    const RasterVertex& to = *v[(i + 2) % 3];
    edges[i] = MakeEdge(from, to, startX, startY);
    edges[i].value -= !IsTopLeft(from, to);
    if (softEdges & (1u << i)) reach[i] = Reach(edges[i]);
  }
  if (centres && !ReachesAnyPixel(edges, reach, maxX - minX + 1, maxY - minY + 1)) {
    if (!sampled) return false;
    centres = false;
  }

  TriangleSetup& t = *out;
  t.minX = minX, t.minY = minY;
  // A triangle drawn only into samples has no centre to draw.
  t.maxX = centres ? maxX : minX - 1, t.maxY = centres ? maxY : minY - 1;
  t.originX =
      std::max(target.viewport.left, FirstCentreFrom(std::min({v[0]->x, v[1]->x, v[2]->x})));
  t.originY = std::max(target.viewport.top, FirstCentreFrom(std::min({v[0]->y, v[1]->y, v[2]->y})));
  for (int i = 0; i < 3; ++i) t.edges[i] = edges[i];
  t.soft = false;
  t.sampled = sampled, t.allSampled = target.meshSampled, t.sampleBox = sampleBox;
  if (softEdges || sampled) SetUpSamples(softEdges, &t);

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
  const RasterVertex& cb = flat ? *v[0] : *v[1];
  const RasterVertex& cc = flat ? *v[0] : *v[2];
  t.invZ = plane.Of(v[0]->invZ, v[1]->invZ, v[2]->invZ);
  t.red = plane.Of(v[0]->red, cb.red, cc.red);
  t.green = plane.Of(v[0]->green, cb.green, cc.green);
  t.blue = plane.Of(v[0]->blue, cb.blue, cc.blue);
  return true;
}

}  // namespace rm
