#include "platform/rm/raster/edge_resolve.h"

#include <algorithm>
#include <cmath>

#include "platform/rm/raster/triangle_setup.h"

namespace rm {
namespace {

constexpr std::uint8_t SHARE[1 << SAMPLES] = {0, 1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4};

// The neighbour towards the samples left out: along the larger component of their mean
// offset (the first one's when they cancel).
void Towards(std::uint32_t covered, std::int32_t* dx, std::int32_t* dy) {
  std::int32_t sx = 0, sy = 0, first = -1;
  for (int s = 0; s < SAMPLES; ++s) {
    if (covered & (1u << s)) continue;
    if (first < 0) first = s;
    sx += SAMPLE_OFFSET[s][0], sy += SAMPLE_OFFSET[s][1];
  }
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
    std::uint32_t beside = own;
    if (nx >= viewport.left && nx < viewport.right && ny >= viewport.top && ny < viewport.bottom) {
      const bool surface = buffers.depth[std::size_t(ny) * buffers.depthStride + nx] > 0;
      beside = surface ? buffers.color[std::size_t(ny) * buffers.colorStride + nx] : background;
    }
    mark.color = BlendSamples(own, beside, SHARE[mark.covered]);
  }
}

void WriteEdges(const PixelBuffers& buffers, const std::vector<EdgeMark>& marks) {
  for (const EdgeMark& mark : marks)
    if (mark.covered != 0)
      buffers.color[std::size_t(mark.y) * buffers.colorStride + mark.x] = mark.color;
}

namespace {

// Where a curved surface seen at neighbour (nx, ny) of a pixel, side (dx, dy) of it, meets the
// pixel's own surface, in pixels from the pixel's centre towards the neighbour; 0 when not
// between the two centres. gap: how far the neighbour's surface lies in front of the pixel's
// (its plane) at the neighbour; own, other: the two slopes along the axis towards the neighbour.
float CurvedCrossing(const PixelBuffers& buffers, const SlopeBuffer& slopes, std::int32_t nx,
                     std::int32_t ny, std::int32_t dx, std::int32_t dy, float gap, float own,
                     float other) {
  const std::int32_t fx = nx + dx, fy = ny + dy;
  const PixelRect& area = slopes.area;
  if (fx < area.left || fx >= area.right || fy < area.top || fy >= area.bottom) return 0;
  if (buffers.depth[std::size_t(fy) * buffers.depthStride + fx] <= 0) return 0;
  const std::uint32_t packed = slopes.At(fx, fy);
  const float farther =
      SlopeX(packed) * static_cast<float>(dx) + SlopeY(packed) * static_cast<float>(dy);
  // The difference, other minus own, at u pixels from the neighbour (u <= 0 towards the
  // pixel): gap + (other - own) u + bend u^2 / 2.
  const float linear = other - own, bend = farther - other;
  if (gap - linear + 0.5f * bend >= 0) return 0;  // no crossing before the pixel's centre
  // The root in (-1, 0): the nearer the neighbour, the first met going towards the pixel.
  float u;
  if (std::abs(bend) < 1e-12f) {
    u = -gap / linear;
  } else {
    const float discriminant = linear * linear - 2 * bend * gap;
    if (discriminant < 0) return 0;
    const float root = std::sqrt(discriminant);
    const float a = (-linear + root) / bend, b = (-linear - root) / bend;
    const bool aIn = a < 0 && a > -1, bIn = b < 0 && b > -1;
    if (!aIn && !bIn) return 0;
    u = aIn && bIn ? std::max(a, b) : (aIn ? a : b);
  }
  return 1 + u;
}

}  // namespace

void ResolveDepthEdges(const PixelBuffers& buffers, const SlopeBuffer& slopes, float closeDepth,
                       std::vector<DepthEdge>* edges) {
  const PixelRect& area = slopes.area;
  constexpr std::int32_t SIDES[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
  for (DepthEdge& edge : *edges) {
    edge.changes = false;
    const float own = buffers.depth[std::size_t(edge.y) * buffers.depthStride + edge.x];
    if (own <= 0) continue;
    const std::uint32_t ownSlopes = slopes.At(edge.x, edge.y);
    const float ownX = SlopeX(ownSlopes), ownY = SlopeY(ownSlopes);
    // The neighbours whose surfaces cross this one between the two centres: by planes, or
    // where a curved surface ends at a cut (crossing > 0: its distance from this centre).
    struct Other {
      float depth;  // at this pixel's centre
      float perX, perY;
      std::uint32_t color;
      float crossing;
      std::int32_t dx, dy;
    } others[4];
    int count = 0;
    for (const auto& side : SIDES) {
      const std::int32_t nx = edge.x + side[0], ny = edge.y + side[1];
      if (nx < area.left || nx >= area.right || ny < area.top || ny >= area.bottom) continue;
      const float depth = buffers.depth[std::size_t(ny) * buffers.depthStride + nx];
      if (depth <= 0) continue;
      const std::uint32_t packed = slopes.At(nx, ny);
      const float perX = SlopeX(packed), perY = SlopeY(packed);
      const auto dx = static_cast<float>(side[0]), dy = static_cast<float>(side[1]);
      const float otherHere = depth - perX * dx - perY * dy;
      const float ownThere = own + ownX * dx + ownY * dy;
      // Apart by more than the kept slopes' rounding, so not one surface.
      const float apart =
          0.005f * (std::abs(ownX) + std::abs(ownY) + std::abs(perX) + std::abs(perY));
      // Not a surface in front: a silhouette, which its own edges smooth.
      if (ownThere >= depth - apart || depth - ownThere > closeDepth * depth) continue;
      const std::uint32_t color = buffers.color[std::size_t(ny) * buffers.colorStride + nx];
      if (otherHere < own - apart) {
        others[count++] = {otherHere, perX, perY, color, 0, 0, 0};
        continue;
      }
      // Its plane would cover this centre, so the neighbour's surface bends away before it
      // (a ball where it meets a face): its depth along the axis as a parabola through its
      // slopes here and one pixel farther.
      const float crossing =
          CurvedCrossing(buffers, slopes, nx, ny, side[0], side[1], depth - ownThere,
                         ownX * dx + ownY * dy, perX * dx + perY * dy);
      if (crossing > 0) others[count++] = {0, 0, 0, color, crossing, side[0], side[1]};
    }
    if (count == 0) continue;
    const std::uint32_t color = buffers.color[std::size_t(edge.y) * buffers.colorStride + edge.x];
    std::uint32_t sum[3] = {0, 0, 0};
    for (int s = 0; s < SAMPLES; ++s) {
      const float ox = static_cast<float>(SAMPLE_OFFSET[s][0]) / SUBPIXEL_ONE;
      const float oy = static_cast<float>(SAMPLE_OFFSET[s][1]) / SUBPIXEL_ONE;
      float nearest = own + ownX * ox + ownY * oy;
      std::uint32_t shown = color;
      for (int o = 0; o < count; ++o) {
        const Other& other = others[o];
        if (other.crossing > 0) {
          if (ox * static_cast<float>(other.dx) + oy * static_cast<float>(other.dy) >
              other.crossing)
            shown = other.color;
          continue;
        }
        const float z = other.depth + other.perX * ox + other.perY * oy;
        if (z > nearest) nearest = z, shown = other.color;
      }
      edge.changes |= shown != color;
      for (int c = 0; c < 3; ++c) sum[c] += (shown >> (8 * c)) & 0xFF;
    }
    edge.color = 0;
    for (int c = 0; c < 3; ++c) edge.color |= ((sum[c] + SAMPLES / 2) / SAMPLES) << (8 * c);
  }
}

void WriteDepthEdges(const PixelBuffers& buffers, const SlopeBuffer& slopes,
                     const std::vector<DepthEdge>& edges) {
  for (const DepthEdge& edge : edges) {
    if (edge.changes)
      buffers.color[std::size_t(edge.y) * buffers.colorStride + edge.x] = edge.color;
    slopes.noted[slopes.Index(edge.x, edge.y)] = 0;
  }
}

}  // namespace rm
