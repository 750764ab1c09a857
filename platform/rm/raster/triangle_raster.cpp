#include "platform/rm/raster/triangle_raster.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "platform/rm/raster/edge_resolve.h"
#include "platform/rm/raster/span_sse2.h"

namespace rm {
namespace {

// Channels stay inside the corners' range 0..255 up to rounding; the clamp keeps rounding
// at the edges of huge triangles from wrapping.
std::uint32_t Channel(float v) {
  return static_cast<std::uint32_t>(std::clamp(v, 0.0f, 255.0f));
}

std::uint32_t Pack(float red, float green, float blue) {
  return Channel(red) << 16 | Channel(green) << 8 | Channel(blue);
}

// The number of samples in each mask.
constexpr std::uint8_t SHARE[1 << SAMPLES] = {0, 1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4};

// The samples inside every soft edge, as bits; hard edges have passed at the centre.
std::uint32_t SampleMask(const TriangleSetup& t, const std::int64_t* w) {
  std::uint32_t mask = (1u << SAMPLES) - 1;
  for (int i = 0; i < 3; ++i) {
    if (t.reach[i] == 0) continue;
    for (int s = 0; s < SAMPLES; ++s)
      if (w[i] + t.sample[i][s] < 0) mask &= ~(1u << s);
  }
  return mask;
}

// Notes a covered pixel that leaves samples out. A mark that cannot be stored fails the draw
// (std::bad_alloc) rather than leave the pixel stepped in a picture called whole.
void Mark(const TriangleSetup& t, const std::int64_t* w, std::int32_t x, std::int32_t y, float z,
          std::vector<EdgeMark>* marks) {
  const std::uint32_t covered = SampleMask(t, w);
  if (covered == (1u << SAMPLES) - 1 || !marks) return;
  marks->push_back({x, y, z, covered, 0});
}

// A pixel whose centre lies outside but some samples inside. Only pixels no centre covers take
// edge blends, and each keeps the nearest: the picture then does not depend on the order of
// the meshes. Such a pixel holds its blend's depth negated, so any covered centre still wins
// it.
template <class Shade>
void BlendEdge(const TriangleSetup& t, const std::int64_t* w, float zHere, const Shade& shade,
               std::uint32_t background, std::uint32_t& color, float& depth) {
  const float held = -depth;
  const std::uint32_t share = held >= 0 ? SHARE[SampleMask(t, w)] : 0;
  if (share != 0 && zHere > 0 && zHere >= held) {
    const std::uint32_t blend = BlendSamples(shade(), background, share);
    // Equal depths keep the larger colour, whichever came first.
    if (zHere > held || held == 0 || blend > color) {
      color = blend;
      depth = -zHere;
    }
  }
}

// Notes a pixel where the depth test meets a surface close enough to cross this one inside it,
// once; whichever of the two surfaces is drawn first, the second notes it.
// Out of line: the raster loop keeps only the test of the two depths.
[[gnu::noinline]] void NoteCloseDepths(float z, float held, std::uint32_t slopes, std::int32_t x,
                                       std::int32_t y, const RasterTarget& target) {
  // Only where the two planes cross within half a pixel of the centre (the kept slopes
  // on both sides, so that either order decides alike).
  const std::uint32_t heldSlopes = target.slopes.At(x, y);
  const float apartX = std::abs(SlopeX(slopes) - SlopeX(heldSlopes));
  const float apartY = std::abs(SlopeY(slopes) - SlopeY(heldSlopes));
  if (std::abs(z - held) > 0.5f * (apartX + apartY)) return;
  std::uint8_t& noted = target.slopes.noted[target.slopes.Index(x, y)];
  if (noted) return;
  noted = 1;
  target.depthEdges->push_back({x, y, 0, false});
}
inline void NoteDepthEdge(float z, float held, std::uint32_t slopes, std::int32_t x, std::int32_t y,
                          const RasterTarget& target) {
  if (held > 0 && std::abs(z - held) <= target.closeDepth * std::max(z, held))
    NoteCloseDepths(z, held, slopes, x, y, target);
}

// ANTIALIAS adds the blended pixels of soft edges, DEPTH_EDGES notes where surfaces may cross
// inside a pixel; COUNT the test's coverage count.
template <bool ANTIALIAS, bool DEPTH_EDGES, bool COUNT>
void Rasterize(const TriangleSetup& t, const RasterTarget& target, std::uint8_t* coverage) {
  const std::uint32_t slopes = DEPTH_EDGES ? PackSlopes(t.invZ.perX, t.invZ.perY) : 0;
  const std::int64_t reach0 = ANTIALIAS ? t.reach[0] : 0, reach1 = ANTIALIAS ? t.reach[1] : 0,
                     reach2 = ANTIALIAS ? t.reach[2] : 0;
  const std::int64_t inset0 = ANTIALIAS ? t.inset[0] : 0, inset1 = ANTIALIAS ? t.inset[1] : 0,
                     inset2 = ANTIALIAS ? t.inset[2] : 0;
  std::int64_t row0 = t.edges[0].value, row1 = t.edges[1].value, row2 = t.edges[2].value;
  for (std::int32_t y = t.minY; y <= t.maxY; ++y) {
    const float down = static_cast<float>(y - t.originY);
    std::uint32_t* color = target.color + static_cast<std::size_t>(y) * target.colorStride;
    float* depth = target.depth + static_cast<std::size_t>(y) * target.depthStride;
    // From the box's first column (inside the slope buffer's area, as the whole box is).
    std::uint32_t* slopeRow = DEPTH_EDGES ? &target.slopes.At(t.minX, y) : nullptr;
    std::int64_t w[3] = {row0, row1, row2};
    const float zRow = t.invZ.value + down * t.invZ.perY;
    float z = zRow;  // at originX, stepped from there
    const auto shade = [&](float across) {
      return Pack(t.red.value + down * t.red.perY + across * t.red.perX,
                  t.green.value + down * t.green.perY + across * t.green.perX,
                  t.blue.value + down * t.blue.perY + across * t.blue.perX);
    };
    bool entered = false;
    for (std::int32_t x = t.minX; x <= t.maxX; ++x) {
      const float zHere =
          ANTIALIAS && x < t.originX ? zRow + static_cast<float>(x - t.originX) * t.invZ.perX : z;
      const float across = static_cast<float>(x - t.originX);
      // All three edge values non-negative: the sign bits of their union are clear.
      if ((w[0] | w[1] | w[2]) >= 0) {
        entered = true;
        if constexpr (COUNT) ++coverage[static_cast<std::size_t>(y) * target.colorStride + x];
        if constexpr (DEPTH_EDGES) NoteDepthEdge(zHere, depth[x], slopes, x, y, target);
        if (zHere > depth[x]) {
          // Shading only for pixels that pass the depth test.
          depth[x] = zHere;
          color[x] = shade(across);
          if constexpr (DEPTH_EDGES) slopeRow[x - t.minX] = slopes;
          if (ANTIALIAS && ((w[0] - inset0) | (w[1] - inset1) | (w[2] - inset2)) < 0)
            Mark(t, w, x, y, zHere, target.marks);
        }
      } else if (ANTIALIAS && ((w[0] + reach0) | (w[1] + reach1) | (w[2] + reach2)) >= 0) {
        entered = true;
        BlendEdge(
            t, w, zHere, [&] { return shade(across); }, target.background, color[x], depth[x]);
      } else if (entered) {
        break;  // a triangle's row is one span: once left, it is done
      }
      w[0] += t.edges[0].stepX;
      w[1] += t.edges[1].stepX;
      w[2] += t.edges[2].stepX;
      if (!ANTIALIAS || x >= t.originX) z += t.invZ.perX;
    }
    row0 += t.edges[0].stepY;
    row1 += t.edges[1].stepY;
    row2 += t.edges[2].stepY;
  }
}

#if defined(PIVRA_SPAN_SSE2)
std::atomic<RasterLoop> rasterLoop{RasterLoop::FOUR_PIXELS};

// The same pixels four at a time; what each needs beyond depth and colour is the loop's above.
template <bool ANTIALIAS, bool DEPTH_EDGES, bool COUNT>
void RasterizeFour(const TriangleSetup& t, const RasterTarget& target, std::uint8_t* coverage) {
  const std::uint32_t slopes = DEPTH_EDGES ? PackSlopes(t.invZ.perX, t.invZ.perY) : 0;
  const auto note = [&](std::int32_t x, std::int32_t y, float z, float held, const auto& shade) {
    (void)shade;
    NoteDepthEdge(z, held, slopes, x, y, target);
  };
  const auto won = [&](std::int32_t x, std::int32_t y) { target.slopes.At(x, y) = slopes; };
  const auto mark = [&](std::int32_t x, std::int32_t y, float z, const std::int64_t* w) {
    Mark(t, w, x, y, z, target.marks);
  };
  const auto edge = [&](std::int32_t, std::int32_t, float z, const std::int64_t* w,
                        std::uint32_t shaded, std::uint32_t& color, float& depth) {
    BlendEdge(
        t, w, z, [&] { return shaded; }, target.background, color, depth);
  };
  sse2::Rasterize<ANTIALIAS, DEPTH_EDGES, COUNT>(t, target, coverage, note, won, mark, edge);
}
#endif

template <bool ANTIALIAS, bool DEPTH_EDGES, bool COUNT>
void RasterizeWith(const TriangleSetup& t, const RasterTarget& target, std::uint8_t* coverage) {
#if defined(PIVRA_SPAN_SSE2)
  if (rasterLoop.load(std::memory_order_relaxed) == RasterLoop::FOUR_PIXELS &&
      t.maxX - t.minX + 1 >= sse2::MIN_SPAN && sse2::Fits(t))
    return RasterizeFour<ANTIALIAS, DEPTH_EDGES, COUNT>(t, target, coverage);
#endif
  Rasterize<ANTIALIAS, DEPTH_EDGES, COUNT>(t, target, coverage);
}

}  // namespace

bool SetRasterLoop(RasterLoop loop) {
#if defined(PIVRA_SPAN_SSE2)
  rasterLoop.store(loop, std::memory_order_relaxed);
  return true;
#else
  return loop == RasterLoop::ONE_PIXEL;
#endif
}

void RasterizeTriangle(const TriangleSetup& t, const RasterTarget& target) {
  const bool depthEdges = target.depthEdges != nullptr;
  if (t.soft && depthEdges)
    RasterizeWith<true, true, false>(t, target, nullptr);
  else if (t.soft)
    RasterizeWith<true, false, false>(t, target, nullptr);
  else if (depthEdges)
    RasterizeWith<false, true, false>(t, target, nullptr);
  else
    RasterizeWith<false, false, false>(t, target, nullptr);
}

void DrawTriangle(const ScreenVertex& a, const ScreenVertex& b, const ScreenVertex& c,
                  const RasterTarget& target, bool flat, std::uint32_t softEdges) {
  TriangleSetup setup;
  if (SetUpTriangle(Snap(a), Snap(b), Snap(c), target, flat, softEdges, &setup))
    RasterizeTriangle(setup, target);
}

void DrawTriangleCounting(const ScreenVertex& a, const ScreenVertex& b, const ScreenVertex& c,
                          const RasterTarget& target, std::uint8_t* coverage) {
  TriangleSetup setup;
  if (!SetUpTriangle(Snap(a), Snap(b), Snap(c), target, false, ALL_EDGES_SOFT, &setup)) return;
  if (setup.soft)
    RasterizeWith<true, false, true>(setup, target, coverage);
  else
    RasterizeWith<false, false, true>(setup, target, coverage);
}

}  // namespace rm
