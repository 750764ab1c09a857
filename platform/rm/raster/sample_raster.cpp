#include "platform/rm/raster/sample_raster.h"

#include <algorithm>
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace rm {
namespace {

constexpr float PIXEL = 1.0f / SUBPIXEL_ONE;

// The mean offset of the samples in each mask, from the pixel centre in pixels.
struct MaskCentre {
  float x[1 << SAMPLES], y[1 << SAMPLES];
};
constexpr MaskCentre MASK_CENTRE = [] {
  MaskCentre m{};
  for (std::uint32_t mask = 1; mask < (1u << SAMPLES); ++mask) {
    float x = 0, y = 0;
    for (int s = 0; s < SAMPLES; ++s)
      if (mask & (1u << s)) x += SAMPLE_OFFSET[s][0], y += SAMPLE_OFFSET[s][1];
    m.x[mask] = x / (SAMPLE_SHARE[mask] * SUBPIXEL_ONE);
    m.y[mask] = y / (SAMPLE_SHARE[mask] * SUBPIXEL_ONE);
  }
  return m;
}();

// What both loops share: the triangle's values at a pixel, and its colour there.
struct SampleWalk {
  const TriangleSetup& t;
  float depthStep[SAMPLES];  // from the centre's depth to each sample's
  float depthReach;          // the largest of them

  // The samples lie in pairs about the centre (see SetUpSamples).
  explicit SampleWalk(const TriangleSetup& triangle) : t(triangle) {
    const float first =
        (t.invZ.perX * SAMPLE_OFFSET[0][0] + t.invZ.perY * SAMPLE_OFFSET[0][1]) * PIXEL;
    const float second =
        (t.invZ.perX * SAMPLE_OFFSET[1][0] + t.invZ.perY * SAMPLE_OFFSET[1][1]) * PIXEL;
    depthStep[0] = first, depthStep[1] = second, depthStep[2] = -second, depthStep[3] = -first;
    depthReach = std::max(std::abs(first), std::abs(second));
  }

  std::uint32_t Color(float across, float down, std::uint32_t covered) const {
    const float cx = across + MASK_CENTRE.x[covered], cy = down + MASK_CENTRE.y[covered];
    return PackColor(t.red.value + cy * t.red.perY + cx * t.red.perX,
                     t.green.value + cy * t.green.perY + cx * t.green.perX,
                     t.blue.value + cy * t.blue.perY + cx * t.blue.perX);
  }

  // Calls draw(pixel, w, across, down, z) for each sampled pixel some of whose samples may lie
  // inside and in front of the farthest it holds; w: the edge values at its centre.
  template <typename Draw>
  void ForEachPixel(SampledBand& band, const Draw& draw) const {
    const PixelBox& box = t.sampleBox;
    const std::int32_t top = std::max(box.minY, band.top);
    const std::int32_t bottom = std::min(box.maxY, band.bottom - 1);
    for (std::int32_t y = top; y <= bottom; ++y) {
      const auto [first, end] =
          t.allSampled ? band.WholeRow(y, box.minX, box.maxX) : band.Row(y, box.minX, box.maxX);
      std::int64_t row[3];  // at column 0
      for (int i = 0; i < 3; ++i)
        row[i] = t.edges[i].value + (y - t.minY) * t.edges[i].stepY - t.minX * t.edges[i].stepX;
      const float down = static_cast<float>(y - t.originY);
      const float zRow = t.invZ.value + down * t.invZ.perY;
      for (SampledPixel* pixel = first; pixel != end; ++pixel) {
        const std::int64_t w[3] = {row[0] + pixel->x * t.edges[0].stepX,
                                   row[1] + pixel->x * t.edges[1].stepX,
                                   row[2] + pixel->x * t.edges[2].stepX};
        const std::int64_t* reach = t.sampleReach;
        if (((w[0] + reach[0]) | (w[1] + reach[1]) | (w[2] + reach[2])) < 0) continue;
        const float across = static_cast<float>(pixel->x - t.originX);
        const float z = zRow + across * t.invZ.perX;
        if (z + depthReach < pixel->least) continue;  // behind every sample
        draw(*pixel, w, across, down, z);
      }
    }
  }
};

void UpdateLeast(SampledPixel& pixel) {
  pixel.least =
      std::min(std::min(pixel.depth[0], pixel.depth[1]), std::min(pixel.depth[2], pixel.depth[3]));
}

}  // namespace

void RasterizeSamplesPortable(const TriangleSetup& t, SampledBand& band) {
  const SampleWalk walk(t);
  walk.ForEachPixel(
      band, [&](SampledPixel& pixel, const std::int64_t* w, float across, float down, float z) {
        std::uint32_t nearer = 0, level = 0;  // the samples it wins on depth, and those it ties
        for (int s = 0; s < SAMPLES; ++s) {
          if (((w[0] + t.sample[0][s]) | (w[1] + t.sample[1][s]) | (w[2] + t.sample[2][s])) < 0)
            continue;
          const float zs = z + walk.depthStep[s];
          if (zs > pixel.depth[s]) nearer |= 1u << s;
          if (zs == pixel.depth[s] && zs > 0) level |= 1u << s;
        }
        if ((nearer | level) == 0) return;
        std::uint32_t covered = 0;
        for (int s = 0; s < SAMPLES; ++s)
          if (((w[0] + t.sample[0][s]) | (w[1] + t.sample[1][s]) | (w[2] + t.sample[2][s])) >= 0)
            covered |= 1u << s;
        const std::uint32_t color = walk.Color(across, down, covered);
        for (int s = 0; s < SAMPLES; ++s)
          if ((nearer & (1u << s)) || ((level & (1u << s)) && color > pixel.color[s]))
            pixel.depth[s] = z + walk.depthStep[s], pixel.color[s] = color;
        UpdateLeast(pixel);
      });
}

#if defined(__SSE2__)

void RasterizeSamples(const TriangleSetup& t, SampledBand& band) {
  const SampleWalk walk(t);
  __m128i offsets[3][2];  // per edge, samples 0 and 1, then 2 and 3
  for (int i = 0; i < 3; ++i) {
    offsets[i][0] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&t.sample[i][0]));
    offsets[i][1] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&t.sample[i][2]));
  }
  const __m128 steps = _mm_loadu_ps(walk.depthStep);
  const __m128 zero = _mm_setzero_ps();
  walk.ForEachPixel(band, [&](SampledPixel& pixel, const std::int64_t* w, float across, float down,
                              float z) {
    // A sample lies outside when any edge's value there is negative: the sign of their union.
    __m128i outside[2];
    for (int half = 0; half < 2; ++half) {
      __m128i any = _mm_setzero_si128();
      for (int i = 0; i < 3; ++i)
        any = _mm_or_si128(any, _mm_add_epi64(_mm_set1_epi64x(w[i]), offsets[i][half]));
      outside[half] = any;
    }
    const std::uint32_t covered =
        ~static_cast<std::uint32_t>(_mm_movemask_pd(_mm_castsi128_pd(outside[0])) |
                                    _mm_movemask_pd(_mm_castsi128_pd(outside[1])) << 2) &
        0xF;
    const __m128 depths = _mm_add_ps(_mm_set1_ps(z), steps);
    const __m128 held = _mm_loadu_ps(pixel.depth);
    const auto nearer =
        static_cast<std::uint32_t>(_mm_movemask_ps(_mm_cmpgt_ps(depths, held))) & covered;
    const auto level = static_cast<std::uint32_t>(_mm_movemask_ps(
                           _mm_and_ps(_mm_cmpeq_ps(depths, held), _mm_cmpgt_ps(depths, zero)))) &
                       covered;
    if ((nearer | level) == 0) return;
    const std::uint32_t color = walk.Color(across, down, covered);
    const __m128i colors = _mm_set1_epi32(static_cast<int>(color));
    const __m128i heldColors = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixel.color));
    // Colours are below 2^24, so the signed comparison orders them.
    const auto larger = static_cast<std::uint32_t>(
        _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpgt_epi32(colors, heldColors))));
    const std::uint32_t take = nearer | (level & larger);
    if (take == 0) return;
    const __m128i lanes =
        _mm_set_epi32(take & 8 ? -1 : 0, take & 4 ? -1 : 0, take & 2 ? -1 : 0, take & 1 ? -1 : 0);
    const __m128 keep = _mm_castsi128_ps(lanes);
    _mm_storeu_ps(pixel.depth, _mm_or_ps(_mm_and_ps(keep, depths), _mm_andnot_ps(keep, held)));
    _mm_storeu_si128(
        reinterpret_cast<__m128i*>(pixel.color),
        _mm_or_si128(_mm_and_si128(lanes, colors), _mm_andnot_si128(lanes, heldColors)));
    UpdateLeast(pixel);
  });
}

#else

void RasterizeSamples(const TriangleSetup& t, SampledBand& band) {
  RasterizeSamplesPortable(t, band);
}

#endif

}  // namespace rm
