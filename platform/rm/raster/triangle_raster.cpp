#include "platform/rm/raster/triangle_raster.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "platform/rm/raster/edge_resolve.h"
#include "platform/rm/raster/sample_raster.h"
#include "platform/rm/raster/span_sse2.h"

namespace rm {
namespace {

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
  const std::uint32_t share = held >= 0 ? SAMPLE_SHARE[SampleMask(t, w)] : 0;
  if (share != 0 && zHere > 0 && zHere >= held) {
    const std::uint32_t blend = BlendSamples(shade(), background, share);
    // Equal depths keep the larger colour, whichever came first.
    if (zHere > held || held == 0 || blend > color) {
      color = blend;
      depth = -zHere;
    }
  }
}

// ANTIALIAS adds the blended pixels of soft edges; COUNT the test's coverage count.
template <bool ANTIALIAS, bool COUNT>
void Rasterize(const TriangleSetup& t, const RasterTarget& target, std::uint8_t* coverage) {
  const std::int64_t reach0 = ANTIALIAS ? t.reach[0] : 0, reach1 = ANTIALIAS ? t.reach[1] : 0,
                     reach2 = ANTIALIAS ? t.reach[2] : 0;
  const std::int64_t inset0 = ANTIALIAS ? t.inset[0] : 0, inset1 = ANTIALIAS ? t.inset[1] : 0,
                     inset2 = ANTIALIAS ? t.inset[2] : 0;
  std::int64_t row0 = t.edges[0].value, row1 = t.edges[1].value, row2 = t.edges[2].value;
  for (std::int32_t y = t.minY; y <= t.maxY; ++y) {
    const float down = static_cast<float>(y - t.originY);
    std::uint32_t* color = target.color + static_cast<std::size_t>(y) * target.colorStride;
    float* depth = target.depth + static_cast<std::size_t>(y) * target.depthStride;
    std::int64_t w[3] = {row0, row1, row2};
    const float zRow = t.invZ.value + down * t.invZ.perY;
    float z = zRow;  // at originX, stepped from there
    // A band that starts right of originX (one of a row's columns) steps to its first column as
    // the whole row does, so that every column holds the same depth whatever the bands.
    for (std::int32_t x = t.originX; x < t.minX; ++x) z += t.invZ.perX;
    const auto shade = [&](float across) {
      return PackColor(t.red.value + down * t.red.perY + across * t.red.perX,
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
        if (zHere > depth[x]) {
          // Shading only for pixels that pass the depth test.
          depth[x] = zHere;
          color[x] = shade(across);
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
template <bool ANTIALIAS, bool COUNT>
void RasterizeFour(const TriangleSetup& t, const RasterTarget& target, std::uint8_t* coverage) {
  const auto mark = [&](std::int32_t x, std::int32_t y, float z, const std::int64_t* w) {
    Mark(t, w, x, y, z, target.marks);
  };
  const auto edge = [&](std::int32_t, std::int32_t, float z, const std::int64_t* w,
                        std::uint32_t shaded, std::uint32_t& color, float& depth) {
    BlendEdge(
        t, w, z, [&] { return shaded; }, target.background, color, depth);
  };
  sse2::Rasterize<ANTIALIAS, COUNT>(t, target, coverage, mark, edge);
}
#endif

template <bool ANTIALIAS, bool COUNT>
void RasterizeWith(const TriangleSetup& t, const RasterTarget& target, std::uint8_t* coverage) {
#if defined(PIVRA_SPAN_SSE2)
  if (rasterLoop.load(std::memory_order_relaxed) == RasterLoop::FOUR_PIXELS &&
      t.maxX - t.minX + 1 >= sse2::MIN_SPAN && sse2::Fits(t))
    return RasterizeFour<ANTIALIAS, COUNT>(t, target, coverage);
#endif
  Rasterize<ANTIALIAS, COUNT>(t, target, coverage);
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
  if (t.soft)
    RasterizeWith<true, false>(t, target, nullptr);
  else
    RasterizeWith<false, false>(t, target, nullptr);
}

void DrawTriangle(const ScreenVertex& a, const ScreenVertex& b, const ScreenVertex& c,
                  const RasterTarget& target, bool flat, std::uint32_t softEdges) {
  const RasterVertex corners[3] = {Snap(a), Snap(b), Snap(c)};
  TriangleSetup setup;
  if (SetUpTriangle(corners[0], corners[1], corners[2], target, flat, softEdges, &setup))
    RasterizeTriangle(setup, target);
  if (target.sampled) DrawIntoSamples(corners[0], corners[1], corners[2], flat, false, target);
}

void DrawTriangleCounting(const ScreenVertex& a, const ScreenVertex& b, const ScreenVertex& c,
                          const RasterTarget& target, std::uint8_t* coverage) {
  TriangleSetup setup;
  if (!SetUpTriangle(Snap(a), Snap(b), Snap(c), target, false, ALL_EDGES_SOFT, &setup)) return;
  if (setup.soft)
    RasterizeWith<true, true>(setup, target, coverage);
  else
    RasterizeWith<false, true>(setup, target, coverage);
}

}  // namespace rm
