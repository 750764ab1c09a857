#include "platform/rm/raster/sample_raster.h"

#include <algorithm>
#include <cmath>

#include "platform/rm/raster/sampled_pixels.h"
#include "platform/rm/raster/triangle_setup.h"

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

// A small triangle is first tested against the depths its pixels hold. A pip's triangles
// inside its domino's body lie farther than the face by more than a thousandth of the depth.
constexpr std::int32_t HIDDEN_TEST_ROWS = 4;

// What the triangle gives every sample it covers: its depth, from the plane at the pixel
// centre and a step to each sample, and its colour, set up when it first wins a sample.
class SampleShading {
 public:
  SampleShading(const RasterVertex* const* v, bool flat, std::int64_t area,
                const PixelRect& viewport)
      : v_(v),
        flat_(flat),
        originX_(GradientOrigin(v[0]->x, v[1]->x, v[2]->x, viewport.left)),
        originY_(GradientOrigin(v[0]->y, v[1]->y, v[2]->y, viewport.top)),
        plane_(*v[0], *v[1], *v[2], area, originX_, originY_),
        invZ_(plane_.Of(v[0]->invZ, v[1]->invZ, v[2]->invZ)) {
    // The samples lie in pairs about the centre (see SampleShares).
    const float first =
        (invZ_.perX * SAMPLE_OFFSET[0][0] + invZ_.perY * SAMPLE_OFFSET[0][1]) * PIXEL;
    const float second =
        (invZ_.perX * SAMPLE_OFFSET[1][0] + invZ_.perY * SAMPLE_OFFSET[1][1]) * PIXEL;
    depthStep[0] = first, depthStep[1] = second, depthStep[2] = -second, depthStep[3] = -first;
    depthReach = std::max(std::abs(first), std::abs(second));
  }

  float depthStep[SAMPLES];  // from the centre's depth to each sample's
  float depthReach;          // the largest of them

  float Across(std::int32_t x) const { return static_cast<float>(x - originX_); }
  float Down(std::int32_t y) const { return static_cast<float>(y - originY_); }
  float RowDepth(float down) const { return invZ_.value + down * invZ_.perY; }
  float Depth(float rowDepth, float across) const { return rowDepth + across * invZ_.perX; }

  std::uint32_t Color(float across, float down, std::uint32_t covered) {
    if (!shaded_) {
      const RasterVertex& b = flat_ ? *v_[0] : *v_[1];
      const RasterVertex& c = flat_ ? *v_[0] : *v_[2];
      red_ = plane_.Of(v_[0]->red, b.red, c.red);
      green_ = plane_.Of(v_[0]->green, b.green, c.green);
      blue_ = plane_.Of(v_[0]->blue, b.blue, c.blue);
      shaded_ = true;
    }
    const float cx = across + MASK_CENTRE.x[covered], cy = down + MASK_CENTRE.y[covered];
    return PackColor(red_.value + cy * red_.perY + cx * red_.perX,
                     green_.value + cy * green_.perY + cx * green_.perX,
                     blue_.value + cy * blue_.perY + cx * blue_.perX);
  }

 private:
  const RasterVertex* const* v_;
  bool flat_;
  std::int32_t originX_, originY_;
  ScreenPlane plane_;
  Gradient invZ_;
  bool shaded_ = false;
  Gradient red_{}, green_{}, blue_{};  // once shaded
};

// The triangle's edges at the samples of a pixel.
class SampleEdges {
 public:
  SampleEdges(const RasterVertex* const* v, const PixelBox& box)
      : minX_(box.minX), minY_(box.minY) {
    const std::int32_t startX = box.minX * SUBPIXEL_ONE + SUBPIXEL_ONE / 2;
    const std::int32_t startY = box.minY * SUBPIXEL_ONE + SUBPIXEL_ONE / 2;
    for (int i = 0; i < 3; ++i) {
      edges_[i] = MakeEdge(*v[(i + 1) % 3], *v[(i + 2) % 3], startX, startY);
      reach_[i] = SampleShares(edges_[i], sample_[i]);
    }
  }

  // Row y's values at column 0.
  void StartRow(std::int32_t y, std::int64_t* row) const {
    for (int i = 0; i < 3; ++i)
      row[i] = edges_[i].value + (y - minY_) * edges_[i].stepY - minX_ * edges_[i].stepX;
  }

  // The samples of pixel x of the row inside the triangle, as bits.
  template <bool VECTOR>
  std::uint32_t Covered(const std::int64_t* row, std::int32_t x) const {
    const std::int64_t w[3] = {row[0] + x * edges_[0].stepX, row[1] + x * edges_[1].stepX,
                               row[2] + x * edges_[2].stepX};
    if (((w[0] + reach_[0]) | (w[1] + reach_[1]) | (w[2] + reach_[2])) < 0) return 0;
#if defined(__SSE2__)
    if constexpr (VECTOR) {
      // A sample lies outside when any edge's value there is negative: the sign of their
      // union. Per edge, samples 0 and 1, then 2 and 3.
      int outside = 0;
      for (int half = 0; half < 2; ++half) {
        __m128i any = _mm_setzero_si128();
        for (int i = 0; i < 3; ++i)
          any = _mm_or_si128(
              any, _mm_add_epi64(
                       _mm_set1_epi64x(w[i]),
                       _mm_loadu_si128(reinterpret_cast<const __m128i*>(&sample_[i][2 * half]))));
        outside |= _mm_movemask_pd(_mm_castsi128_pd(any)) << (2 * half);
      }
      return ~static_cast<std::uint32_t>(outside) & 0xF;
    }
#endif
    std::uint32_t covered = 0;
    for (int s = 0; s < SAMPLES; ++s)
      if (((w[0] + sample_[0][s]) | (w[1] + sample_[1][s]) | (w[2] + sample_[2][s])) >= 0)
        covered |= 1u << s;
    return covered;
  }

 private:
  std::int32_t minX_, minY_;
  EdgeFunction edges_[3];  // at the centre of the box's first pixel
  std::int64_t sample_[3][SAMPLES];
  std::int64_t reach_[3];  // the most any sample adds
};

void UpdateLeast(SampledPixel& pixel) {
  pixel.least =
      std::min(std::min(pixel.depth[0], pixel.depth[1]), std::min(pixel.depth[2], pixel.depth[3]));
}

// Draws the triangle into a pixel's covered samples (some), z its depth at the centre: each
// sample keeps the nearer surface, on equal depths the larger colour.
template <bool VECTOR>
void DrawPixel(SampledPixel& pixel, std::uint32_t covered, float z, float across, float down,
               SampleShading& shading) {
#if defined(__SSE2__)
  if constexpr (VECTOR) {
    const __m128 depths = _mm_add_ps(_mm_set1_ps(z), _mm_loadu_ps(shading.depthStep));
    const __m128 held = _mm_loadu_ps(pixel.depth);
    const auto nearer =
        static_cast<std::uint32_t>(_mm_movemask_ps(_mm_cmpgt_ps(depths, held))) & covered;
    const auto level = static_cast<std::uint32_t>(_mm_movemask_ps(_mm_and_ps(
                           _mm_cmpeq_ps(depths, held), _mm_cmpgt_ps(depths, _mm_setzero_ps())))) &
                       covered;
    if ((nearer | level) == 0) return;
    const std::uint32_t color = shading.Color(across, down, covered);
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
    return;
  }
#endif
  std::uint32_t nearer = 0, level = 0;  // the samples it wins on depth, and those it ties
  for (int s = 0; s < SAMPLES; ++s) {
    if (!(covered & (1u << s))) continue;
    const float zs = z + shading.depthStep[s];
    if (zs > pixel.depth[s]) nearer |= 1u << s;
    if (zs == pixel.depth[s] && zs > 0) level |= 1u << s;
  }
  if ((nearer | level) == 0) return;
  const std::uint32_t color = shading.Color(across, down, covered);
  for (int s = 0; s < SAMPLES; ++s)
    if ((nearer & (1u << s)) || ((level & (1u << s)) && color > pixel.color[s]))
      pixel.depth[s] = z + shading.depthStep[s], pixel.color[s] = color;
  UpdateLeast(pixel);
}

// Each sampled pixel of rows y to box.maxY (pixels: row y's) whose samples the edges cover.
template <bool VECTOR, class RowPixels>
void Walk(const SampleEdges& edges, std::int32_t y, const PixelBox& box,
          std::pair<SampledPixel*, SampledPixel*> pixels, const RowPixels& pixelsOf,
          SampleShading& shading) {
  for (;;) {
    std::int64_t row[3];
    edges.StartRow(y, row);
    const float down = shading.Down(y);
    const float rowDepth = shading.RowDepth(down);
    for (SampledPixel* pixel = pixels.first; pixel != pixels.second; ++pixel) {
      const std::uint32_t covered = edges.Covered<VECTOR>(row, pixel->x);
      if (covered == 0) continue;
      const float across = shading.Across(pixel->x);
      const float z = shading.Depth(rowDepth, across);
      if (z + shading.depthReach < pixel->least) continue;  // behind every sample
      DrawPixel<VECTOR>(*pixel, covered, z, across, down, shading);
    }
    if (++y > box.maxY) return;
    pixels = pixelsOf(y);
  }
}

template <bool VECTOR>
void Draw(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c, bool flat,
          const RasterTarget& target) {
  SampledBand& band = *target.sampled;
  const PixelBox reached = ReachedPixels(a, b, c, true);
  const PixelRect& bounds = band.bounds;  // inside the clip
  const PixelBox box{std::max(reached.minX, bounds.left), std::max(reached.minY, bounds.top),
                     std::min(reached.maxX, bounds.right - 1),
                     std::min(reached.maxY, bounds.bottom - 1)};
  if (box.minX > box.maxX || box.minY > box.maxY) return;
  const std::int64_t area = ScreenArea(a, b, c);
  if (area <= 0) return;
  const auto pixelsOf = [&](std::int32_t y) {
    return target.meshSampled ? band.WholeRow(y, box.minX, box.maxX)
                              : band.Row(y, box.minX, box.maxX);
  };
  std::int32_t y = box.minY;
  auto pixels = pixelsOf(y);
  while (pixels.first == pixels.second) {
    if (++y > box.maxY) return;
    pixels = pixelsOf(y);
  }
  if (box.maxY - y < HIDDEN_TEST_ROWS) {
    // Behind every sample of every pixel: nothing to set up.
    const float nearest = std::max({a.invZ, b.invZ, c.invZ}) * NEAREST_MARGIN;
    bool hidden = true;
    for (std::int32_t row = y; row <= box.maxY && hidden; ++row) {
      const auto [first, end] = row == y ? pixels : pixelsOf(row);
      for (const SampledPixel* pixel = first; pixel != end && hidden; ++pixel)
        hidden = nearest < pixel->least;
    }
    if (hidden) return;
  }
  const RasterVertex* const v[3] = {&a, &b, &c};
  SampleShading shading(v, flat, area, target.viewport);
  Walk<VECTOR>(SampleEdges(v, box), y, box, pixels, pixelsOf, shading);
}

}  // namespace

void DrawIntoSamples(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c, bool flat,
                     const RasterTarget& target) {
#if defined(__SSE2__)
  Draw<true>(a, b, c, flat, target);
#else
  Draw<false>(a, b, c, flat, target);
#endif
}

void DrawIntoSamplesPortable(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c,
                             bool flat, const RasterTarget& target) {
  Draw<false>(a, b, c, flat, target);
}

}  // namespace rm
