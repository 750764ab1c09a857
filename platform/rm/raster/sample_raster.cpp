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

// The depth of the triangle's nearest corner, with the margin of NEAREST_MARGIN: the triangle
// is hidden in a pixel whose every sample holds something nearer than this.
float NearestDepth(const RasterVertex* const* v) {
  return std::max({v[0]->invZ, v[1]->invZ, v[2]->invZ}) * NEAREST_MARGIN;
}

// What the triangle gives every sample it covers: its depth, from the plane at the pixel
// centre and a step to each sample, and its colour, set up when it first wins a sample (its
// three channels at once).
template <bool VECTOR>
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

  // At the mean of the covered samples.
  std::uint32_t Color(float across, float down, std::uint32_t covered) {
    return Shade(across + MASK_CENTRE.x[covered], down + MASK_CENTRE.y[covered]);
  }
  std::uint32_t CentreColor(float across, float down) { return Shade(across, down); }

 private:
  // The three channels in the order of PackColor's bytes (blue, green, red), then one unused.
  using Channels = float __attribute__((vector_size(16)));
  GradientOf<Channels> color_;  // once shaded

  std::uint32_t Shade(float cx, float cy) {
    if (!shaded_) {
      const RasterVertex& b = flat_ ? *v_[0] : *v_[1];
      const RasterVertex& c = flat_ ? *v_[0] : *v_[2];
      color_ = plane_.Of(Channels{v_[0]->blue, v_[0]->green, v_[0]->red, 0},
                         Channels{b.blue, b.green, b.red, 0}, Channels{c.blue, c.green, c.red, 0});
      shaded_ = true;
    }
    const Channels channels = color_.value + cy * color_.perY + cx * color_.perX;
#if defined(__SSE2__)
    if constexpr (VECTOR) {
      // As PackColor: clamped to 0..255, truncated, a byte each.
      const __m128i bytes = _mm_cvttps_epi32(_mm_min_ps(
          _mm_max_ps(static_cast<__m128>(channels), _mm_setzero_ps()), _mm_set1_ps(255.0f)));
      const __m128i words = _mm_packs_epi32(bytes, bytes);
      return static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(words, words))) &
             0xFFFFFF;
    }
#endif
    return PackColor(channels[2], channels[1], channels[0]);
  }

  const RasterVertex* const* v_;
  bool flat_;
  std::int32_t originX_, originY_;
  ScreenPlane plane_;
  Gradient invZ_;
  bool shaded_ = false;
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
    // Deep inside (a domino's face across a pip's box): every sample.
    if (((w[0] - reach_[0]) | (w[1] - reach_[1]) | (w[2] - reach_[2])) >= 0)
      return (1u << SAMPLES) - 1;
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
               SampleShading<VECTOR>& shading) {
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
    const __m128i bits = _mm_setr_epi32(1, 2, 4, 8);
    const __m128i lanes =
        _mm_cmpeq_epi32(_mm_and_si128(_mm_set1_epi32(static_cast<int>(take)), bits), bits);
    const __m128 keep = _mm_castsi128_ps(lanes);
    const __m128 kept = _mm_or_ps(_mm_and_ps(keep, depths), _mm_andnot_ps(keep, held));
    _mm_storeu_ps(pixel.depth, kept);
    _mm_storeu_si128(
        reinterpret_cast<__m128i*>(pixel.color),
        _mm_or_si128(_mm_and_si128(lanes, colors), _mm_andnot_si128(lanes, heldColors)));
    // The least of the four, as UpdateLeast.
    const __m128 pairs = _mm_min_ps(kept, _mm_shuffle_ps(kept, kept, _MM_SHUFFLE(2, 3, 0, 1)));
    _mm_store_ss(&pixel.least,
                 _mm_min_ps(pairs, _mm_shuffle_ps(pairs, pairs, _MM_SHUFFLE(1, 0, 3, 2))));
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
          SampleShading<VECTOR>& shading) {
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

// Most of a pip's triangles are a fraction of a pixel: those whose samples lie within
// SMALL_BOX x SMALL_BOX pixels take a path of their own, with no row lookups or walk. Their
// edge values there are small integers (float holds them exactly), and a pixel's four samples
// are tested at once; depth and colour are the wide path's, bit for bit.
constexpr std::int32_t SMALL_BOX = 3;

// The bit Covered sets when the pixel's centre lies inside as well.
constexpr std::uint32_t CENTRE = 1u << SAMPLES;

// The edges at the samples of the small box's pixels: per edge, the first pixel's centre and
// the steps to the next pixel right and down and to each sample.
template <bool VECTOR>
class SmallEdges {
 public:
  SmallEdges(const RasterVertex* const* v, const PixelBox& reached) {
    const std::int32_t startX = reached.minX * SUBPIXEL_ONE + SUBPIXEL_ONE / 2;
    const std::int32_t startY = reached.minY * SUBPIXEL_ONE + SUBPIXEL_ONE / 2;
#if defined(__SSE2__)
    if constexpr (VECTOR) {
      // MakeEdge and SampleShares for the three edges at once (a lane each), exact in float.
      const RasterVertex &a = *v[0], &b = *v[1], &c = *v[2];
      const __m128 fromX = _mm_cvtepi32_ps(_mm_setr_epi32(b.x, c.x, a.x, 0));
      const __m128 fromY = _mm_cvtepi32_ps(_mm_setr_epi32(b.y, c.y, a.y, 0));
      const __m128 dx = _mm_sub_ps(_mm_cvtepi32_ps(_mm_setr_epi32(c.x, a.x, b.x, 0)), fromX);
      const __m128 dy = _mm_sub_ps(_mm_cvtepi32_ps(_mm_setr_epi32(c.y, a.y, b.y, 0)), fromY);
      const __m128 bias = _mm_cvtepi32_ps(
          _mm_setr_epi32(-!IsTopLeft(b, c), -!IsTopLeft(c, a), -!IsTopLeft(a, b), 0));
      const __m128 centre = _mm_add_ps(
          _mm_sub_ps(_mm_mul_ps(dx, _mm_sub_ps(_mm_set1_ps(static_cast<float>(startY)), fromY)),
                     _mm_mul_ps(dy, _mm_sub_ps(_mm_set1_ps(static_cast<float>(startX)), fromX))),
          bias);
      const __m128 sign = _mm_set1_ps(-0.0f);
      const __m128 perX = _mm_xor_ps(dy, sign), perY = dx;  // per subpixel
      const __m128 one = _mm_set1_ps(static_cast<float>(SUBPIXEL_ONE));
      _mm_storeu_ps(centre_, centre);
      _mm_storeu_ps(right_, _mm_mul_ps(perX, one));
      _mm_storeu_ps(down_, _mm_mul_ps(perY, one));
      const auto share = [&](int s) {
        return _mm_add_ps(_mm_mul_ps(_mm_set1_ps(SAMPLE_OFFSET[s][0]), perX),
                          _mm_mul_ps(_mm_set1_ps(SAMPLE_OFFSET[s][1]), perY));
      };
      __m128 first = share(0), second = share(1);
      __m128 third = _mm_xor_ps(second, sign), fourth = _mm_xor_ps(first, sign);
      _MM_TRANSPOSE4_PS(first, second, third, fourth);  // now a vector per edge
      _mm_storeu_ps(toSample_[0], first);
      _mm_storeu_ps(toSample_[1], second);
      _mm_storeu_ps(toSample_[2], third);
      return;
    }
#endif
    for (int i = 0; i < 3; ++i) {
      const EdgeFunction edge = MakeEdge(*v[(i + 1) % 3], *v[(i + 2) % 3], startX, startY);
      centre_[i] = static_cast<float>(edge.value);
      right_[i] = static_cast<float>(edge.stepX);
      down_[i] = static_cast<float>(edge.stepY);
      // In float: every product is a small integer.
      SampleShares(right_[i] * PIXEL, down_[i] * PIXEL, toSample_[i]);
    }
    centre_[3] = right_[3] = down_[3] = 0;
  }

  // The samples of pixel (across, down) of the box inside the triangle, as bits, and CENTRE.
  std::uint32_t Covered(std::int32_t across, std::int32_t down) const {
    const auto ax = static_cast<float>(across), dy = static_cast<float>(down);
#if defined(__SSE2__)
    if constexpr (VECTOR) {
      // The three edges at the centre in one vector (the fourth lane 0, never outside).
      const __m128 w = _mm_add_ps(_mm_loadu_ps(centre_),
                                  _mm_add_ps(_mm_mul_ps(_mm_set1_ps(ax), _mm_loadu_ps(right_)),
                                             _mm_mul_ps(_mm_set1_ps(dy), _mm_loadu_ps(down_))));
      const __m128 zero = _mm_setzero_ps();
      const std::uint32_t centre = _mm_movemask_ps(_mm_cmplt_ps(w, zero)) == 0 ? CENTRE : 0;
      const __m128 w0 = _mm_shuffle_ps(w, w, _MM_SHUFFLE(0, 0, 0, 0));
      const __m128 w1 = _mm_shuffle_ps(w, w, _MM_SHUFFLE(1, 1, 1, 1));
      const __m128 w2 = _mm_shuffle_ps(w, w, _MM_SHUFFLE(2, 2, 2, 2));
      const __m128 outside =
          _mm_or_ps(_mm_or_ps(_mm_cmplt_ps(_mm_add_ps(w0, _mm_loadu_ps(toSample_[0])), zero),
                              _mm_cmplt_ps(_mm_add_ps(w1, _mm_loadu_ps(toSample_[1])), zero)),
                    _mm_cmplt_ps(_mm_add_ps(w2, _mm_loadu_ps(toSample_[2])), zero));
      return (~static_cast<std::uint32_t>(_mm_movemask_ps(outside)) & 0xF) | centre;
    }
#endif
    float w[3];
    for (int i = 0; i < 3; ++i) w[i] = centre_[i] + (ax * right_[i] + dy * down_[i]);
    std::uint32_t covered = (w[0] >= 0) & (w[1] >= 0) & (w[2] >= 0) ? CENTRE : 0;
    for (int s = 0; s < SAMPLES; ++s)
      if ((w[0] + toSample_[0][s] >= 0) & (w[1] + toSample_[1][s] >= 0) &
          (w[2] + toSample_[2][s] >= 0))
        covered |= 1u << s;
    return covered;
  }

 private:
  float centre_[4], right_[4], down_[4];  // the fourth for the vector loads
  float toSample_[4][SAMPLES];            // the fourth for the vector stores
};

// The small path: box is reached inside the band's sampled bounds, reached at most SMALL_BOX
// pixels each way. With centres, the pixels' centres too (every pixel there is sampled).
template <bool VECTOR>
void DrawSmall(const RasterVertex* const* v, bool flat, std::int64_t area, const PixelBox& reached,
               const PixelBox& box, bool centres, const RasterTarget& target) {
  SampledBand& band = *target.sampled;
  SampledPixel* pixels[SMALL_BOX * SMALL_BOX];
  std::int32_t xs[SMALL_BOX * SMALL_BOX], ys[SMALL_BOX * SMALL_BOX];
  int count = 0;
  const float nearest = NearestDepth(v);
  bool hidden = true;
  const std::int32_t width = band.area.right - band.area.left;
  for (std::int32_t y = box.minY; y <= box.maxY; ++y) {
    const std::uint32_t* row = band.index + std::size_t(y - band.area.top) * width - band.area.left;
    const float* depth = target.depth + std::size_t(y) * target.depthStride;
    for (std::int32_t x = box.minX; x <= box.maxX; ++x) {
      if (row[x] == 0) continue;
      SampledPixel* pixel = &band.pixels[row[x] - 1];
      hidden &= nearest < pixel->least && (!centres || nearest < depth[x]);
      pixels[count] = pixel, xs[count] = x, ys[count] = y, ++count;
    }
  }
  if (hidden) return;  // also when no pixel there is sampled
  const SmallEdges<VECTOR> edges(v, reached);
  std::uint32_t covered[SMALL_BOX * SMALL_BOX];
  std::uint32_t any = 0;
  const std::uint32_t wanted = centres ? CENTRE | 0xF : 0xF;
  for (int i = 0; i < count; ++i)
    any |= covered[i] = edges.Covered(xs[i] - reached.minX, ys[i] - reached.minY) & wanted;
  if (any == 0) return;
  SampleShading<VECTOR> shading(v, flat, area, target.viewport);
  for (int i = 0; i < count; ++i) {
    if (covered[i] == 0) continue;
    const float down = shading.Down(ys[i]), across = shading.Across(xs[i]);
    const float z = shading.Depth(shading.RowDepth(down), across);
    if (covered[i] & CENTRE) {
      // As the centre pass would have drawn it, without its soft edges: the samples outdo them.
      const std::size_t y = static_cast<std::size_t>(ys[i]);
      float& depth = target.depth[y * target.depthStride + static_cast<std::size_t>(xs[i])];
      if (z > depth) {
        depth = z;
        target.color[y * target.colorStride + static_cast<std::size_t>(xs[i])] =
            shading.CentreColor(across, down);
      }
    }
    const std::uint32_t samples = covered[i] & 0xF;
    if (samples == 0 || z + shading.depthReach < pixels[i]->least) continue;
    DrawPixel<VECTOR>(*pixels[i], samples, z, across, down, shading);
  }
}

// A triangle whose samples reach beyond SMALL_BOX pixels: a walk over the rows of box. Apart
// from the small path, which it would only crowd.
template <bool VECTOR>
[[gnu::noinline]] void DrawWide(const RasterVertex* const* v, bool flat, std::int64_t area,
                                const PixelBox& box, const RasterTarget& target) {
  SampledBand& band = *target.sampled;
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
    const float nearest = NearestDepth(v);
    bool hidden = true;
    for (std::int32_t row = y; row <= box.maxY && hidden; ++row) {
      const auto [first, end] = row == y ? pixels : pixelsOf(row);
      for (const SampledPixel* pixel = first; pixel != end && hidden; ++pixel)
        hidden = nearest < pixel->least;
    }
    if (hidden) return;
  }
  SampleShading<VECTOR> shading(v, flat, area, target.viewport);
  Walk<VECTOR>(SampleEdges(v, box), y, box, pixels, pixelsOf, shading);
}

template <bool VECTOR>
bool Draw(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c, bool flat,
          bool centres, const RasterTarget& target) {
  const PixelBox reached = ReachedPixels(a, b, c, true);
  const PixelRect& bounds = target.sampled->bounds;  // inside the clip
  const PixelBox box{std::max(reached.minX, bounds.left), std::max(reached.minY, bounds.top),
                     std::min(reached.maxX, bounds.right - 1),
                     std::min(reached.maxY, bounds.bottom - 1)};
  const bool small =
      reached.maxX - reached.minX < SMALL_BOX && reached.maxY - reached.minY < SMALL_BOX;
  const bool drawsCentres = centres && small;
  if (box.minX > box.maxX || box.minY > box.maxY) return drawsCentres;
  const std::int64_t area = ScreenArea(a, b, c);
  if (area <= 0) return drawsCentres;
  const RasterVertex* const v[3] = {&a, &b, &c};
  if (small)
    DrawSmall<VECTOR>(v, flat, area, reached, box, drawsCentres, target);
  else
    DrawWide<VECTOR>(v, flat, area, box, target);
  return drawsCentres;
}

}  // namespace

bool DrawIntoSamples(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c, bool flat,
                     bool centres, const RasterTarget& target) {
#if defined(__SSE2__)
  return Draw<true>(a, b, c, flat, centres, target);
#else
  return Draw<false>(a, b, c, flat, centres, target);
#endif
}

bool DrawIntoSamplesPortable(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c,
                             bool flat, bool centres, const RasterTarget& target) {
  return Draw<false>(a, b, c, flat, centres, target);
}

}  // namespace rm
