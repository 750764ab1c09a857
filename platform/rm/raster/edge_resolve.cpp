/*
 * Blends soft edges in two passes over the marks: the first only reads the picture and keeps each
 * result in its mark, the second stores them, so no blend sees a neighbour already blended.
 */
#include "platform/rm/raster/edge_resolve.h"

#include <cmath>

#include "platform/rm/raster/triangle_setup.h"

namespace rm {
namespace {

// The neighbour towards the samples left out: along the larger component of their mean
// offset (the first one's when they cancel).
void Towards(std::uint32_t covered, std::int32_t* dx, std::int32_t* dy) {
  // At least one sample must be missing from covered, or first stays -1 and indexes before the
  // table.
  std::int32_t sx = 0, sy = 0, first = -1;
  for (int s = 0; s < SAMPLES; ++s) {
    if (covered & (1u << s)) continue;
    if (first < 0) first = s;
    sx += SAMPLE_OFFSET[s][0], sy += SAMPLE_OFFSET[s][1];
  }
  // Opposite samples cancel: covered 0b0110 leaves out 0 and 3, which sum to zero, so sample 0
  // decides.
  if (sx == 0 && sy == 0) sx = SAMPLE_OFFSET[first][0], sy = SAMPLE_OFFSET[first][1];
  const bool across = std::abs(sx) >= std::abs(sy);
  *dx = across ? (sx > 0 ? 1 : -1) : 0;
  *dy = across ? 0 : (sy > 0 ? 1 : -1);
}

}  // namespace

void ResolveEdges(const PixelBuffers& buffers, const PixelRect& viewport, std::uint32_t background,
                  std::vector<EdgeMark>* marks) {
  for (EdgeMark& mark : *marks) {
    const std::size_t at = std::size_t(mark.y) * buffers.depthStride + mark.x;
    if (buffers.depth[at] != mark.depth) {
      mark.covered = 0;
      continue;
    }
    std::int32_t dx, dy;
    Towards(mark.covered, &dx, &dy);
    const std::int32_t nx = mark.x + dx, ny = mark.y + dy;
    const std::uint32_t own = buffers.color[std::size_t(mark.y) * buffers.colorStride + mark.x];
    // Beyond the viewport the pixel blends with itself and stays unchanged: 200 gives (4 * 200 +
    // 2) / 4 = 200.
    std::uint32_t beside = own;
    if (nx >= viewport.left && nx < viewport.right && ny >= viewport.top && ny < viewport.bottom) {
      const bool surface = buffers.depth[std::size_t(ny) * buffers.depthStride + nx] > 0;
      beside = surface ? buffers.color[std::size_t(ny) * buffers.colorStride + nx] : background;
    }
    mark.color = BlendSamples(own, beside, SAMPLE_SHARE[mark.covered]);
  }
}

void WriteEdges(const PixelBuffers& buffers, const std::vector<EdgeMark>& marks) {
  // Dropped marks must not overwrite the nearer surface's colour.
  for (const EdgeMark& mark : marks)
    if (mark.covered != 0)
      buffers.color[std::size_t(mark.y) * buffers.colorStride + mark.x] = mark.color;
}

}  // namespace rm
