#include "platform/rm/raster/triangle_setup.h"

#include <algorithm>

namespace rm {
namespace {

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
  const std::int32_t minX = std::max(clip.left, box.minX);
  const std::int32_t maxX = std::min(clip.right - 1, box.maxX);
  const std::int32_t minY = std::max(clip.top, box.minY);
  const std::int32_t maxY = std::min(clip.bottom - 1, box.maxY);
  if (minX > maxX || minY > maxY) return false;

  // Edge i lies opposite corner i, so its value weighs that corner.
  const std::int32_t startX = minX * SUBPIXEL_ONE + SUBPIXEL_ONE / 2;
  const std::int32_t startY = minY * SUBPIXEL_ONE + SUBPIXEL_ONE / 2;
  EdgeFunction edges[3];
  std::int64_t sample[3][SAMPLES], reach[3] = {0, 0, 0};  // sample: soft edges' only
  for (int i = 0; i < 3; ++i) {
    edges[i] = MakeEdge(*v[(i + 1) % 3], *v[(i + 2) % 3], startX, startY);
    if (softEdges & (1u << i)) reach[i] = SampleShares(edges[i], sample[i]);
  }
  if (!ReachesAnyPixel(edges, reach, maxX - minX + 1, maxY - minY + 1)) return false;

  TriangleSetup& t = *out;
  t.minX = minX, t.minY = minY, t.maxX = maxX, t.maxY = maxY;
  t.originX = GradientOrigin(v[0]->x, v[1]->x, v[2]->x, target.viewport.left);
  t.originY = GradientOrigin(v[0]->y, v[1]->y, v[2]->y, target.viewport.top);
  t.soft = softEdges != 0;
  for (int i = 0; i < 3; ++i) {
    t.edges[i] = edges[i];
    t.reach[i] = t.inset[i] = reach[i];
    if (reach[i] != 0) std::copy(sample[i], sample[i] + SAMPLES, t.sample[i]);
  }

  const ScreenPlane plane(*v[0], *v[1], *v[2], area, t.originX, t.originY);
  const RasterVertex& cb = flat ? *v[0] : *v[1];
  const RasterVertex& cc = flat ? *v[0] : *v[2];
  t.invZ = plane.Of(v[0]->invZ, v[1]->invZ, v[2]->invZ);
  t.red = plane.Of(v[0]->red, cb.red, cc.red);
  t.green = plane.Of(v[0]->green, cb.green, cc.green);
  t.blue = plane.Of(v[0]->blue, cb.blue, cc.blue);
  return true;
}

}  // namespace rm
