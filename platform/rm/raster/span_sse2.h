#pragma once
// The raster loop four pixels at a time, with SSE2 (which every x86-64 has). It gives the
// one-pixel loop's picture bit for bit: the same float operations in the same order per pixel,
// the pixels of a triangle in the same order (row by row, left to right), and each row's depth
// stepped along it exactly as that loop steps it (four rows at once, one per lane).
//
// Edge values are 32-bit here; a triangle whose box could take them past that (a few thousand
// pixels across), or wider than a span's depth row, is left to the one-pixel loop.
#if defined(__SSE2__)
#define PIVRA_SPAN_SSE2 1
#include <emmintrin.h>

#include <algorithm>
#include <bit>
#include <cstdint>

#include "platform/rm/raster/raster_target.h"
#include "platform/rm/raster/triangle_setup.h"

namespace rm::sse2 {

// The narrowest and widest boxes drawn here, in pixels. The one-pixel loop takes a box narrower
// than MIN_SPAN in fewer steps, and its branches guess right more often on spans of a few
// pixels: most triangles of a table are a pixel or two across, and on a large sphere of
// thousands of faces they are a few pixels. The widest is that of a 3840-pixel screen (a box's
// depths take 64 KB of stack): the start display's domino there is some 300 pixels across.
constexpr std::int32_t MIN_SPAN = 20;
constexpr std::int32_t MAX_SPAN = 4096;
// Rows of at least this many blocks of four start where the triangle may begin.
constexpr std::int32_t SKIP_BLOCKS = 8;

// Whether every edge value the loop below reaches, with its samples, fits 32 bits.
bool Fits(const TriangleSetup& t);

// Calls f(lane) for each lane set in mask, in order: a whole block straight through, so that the
// common case takes no branch that depends on the lanes.
template <class F>
inline void ForEachLane(int mask, const F& f) {
  if (mask == 0xf) {
    f(0), f(1), f(2), f(3);
    return;
  }
  for (; mask; mask &= mask - 1) f(std::countr_zero(static_cast<unsigned>(mask)));
}

// What the pixels need beyond depth and colour, from the caller, each in the pixels' order:
// mark(x, y, z, w) for each written one some of whose samples lie outside (ANTIALIAS; w its three
// edge values), edge(x, y, z, w, shaded, color, depth) for each pixel whose centre is outside but
// inside every soft edge's reach (ANTIALIAS).
template <bool ANTIALIAS, bool COUNT, class Mark, class Edge>
void Rasterize(const TriangleSetup& t, const RasterTarget& target, std::uint8_t* coverage,
               const Mark& mark, const Edge& edge) {
  const std::int32_t width = t.maxX - t.minX + 1;
  const std::int32_t blocks = (width + 3) / 4;
  const __m128i lanes = _mm_setr_epi32(0, 1, 2, 3);
  __m128i laneStep[3], blockStep[3], reach[3], inset[3];
  std::int32_t row[3], stepOf[3], reachOf[3];
  double perStep[3];  // 1 / stepX, where it is positive
  for (int i = 0; i < 3; ++i) {
    const auto stepX = static_cast<std::int32_t>(t.edges[i].stepX);
    stepOf[i] = stepX;
    reachOf[i] = ANTIALIAS ? static_cast<std::int32_t>(t.reach[i]) : 0;
    perStep[i] = stepX > 0 ? 1.0 / stepX : 0;
    laneStep[i] = _mm_setr_epi32(0, stepX, 2 * stepX, 3 * stepX);
    blockStep[i] = _mm_set1_epi32(4 * stepX);
    reach[i] = _mm_set1_epi32(reachOf[i]);
    inset[i] = _mm_set1_epi32(ANTIALIAS ? static_cast<std::int32_t>(t.inset[i]) : 0);
    row[i] = static_cast<std::int32_t>(t.edges[i].value);
  }
  // Depth steps along a row from its first column (from the gradients' origin when
  // anti-aliasing); a column before that takes the plane's value there.
  const std::int32_t chainStart = ANTIALIAS ? std::max(t.minX, t.originX) : t.minX;
  const __m128 perX = _mm_set1_ps(t.invZ.perX);
  const __m128 channelMax = _mm_set1_ps(255.0f), zero = _mm_setzero_ps();
  const __m128i byteMask = _mm_set1_epi32(0xff);
  alignas(16) float zRows[4][MAX_SPAN + 4];

  for (std::int32_t top = t.minY; top <= t.maxY; top += 4) {
    // One lane per row: each row's depth stepped column by column, then turned to rows.
    const __m128 downs = _mm_cvtepi32_ps(_mm_add_epi32(_mm_set1_epi32(top - t.originY), lanes));
    const __m128 zRow =
        _mm_add_ps(_mm_set1_ps(t.invZ.value), _mm_mul_ps(downs, _mm_set1_ps(t.invZ.perY)));
    std::int32_t column = 0;
    for (; column < blocks * 4 && t.minX + column < chainStart; ++column) {
      alignas(16) float z[4];
      _mm_store_ps(z, _mm_add_ps(zRow, _mm_set1_ps(static_cast<float>(t.minX + column - t.originX) *
                                                   t.invZ.perX)));
      for (int r = 0; r < 4; ++r) zRows[r][column] = z[r];
    }
    __m128 z = zRow;
    // Stepped to the first column as the whole row does (see the one-pixel loop).
    for (std::int32_t x = t.originX; x < chainStart; ++x) z = _mm_add_ps(z, perX);
    for (; column < blocks * 4; column += 4) {
      __m128 c0 = z, c1 = _mm_add_ps(c0, perX), c2 = _mm_add_ps(c1, perX),
             c3 = _mm_add_ps(c2, perX);
      z = _mm_add_ps(c3, perX);
      _MM_TRANSPOSE4_PS(c0, c1, c2, c3);
      _mm_storeu_ps(&zRows[0][column], c0);
      _mm_storeu_ps(&zRows[1][column], c1);
      _mm_storeu_ps(&zRows[2][column], c2);
      _mm_storeu_ps(&zRows[3][column], c3);
    }

    const std::int32_t bottom = std::min(t.maxY, top + 3);
    for (std::int32_t y = top; y <= bottom; ++y) {
      const float* zHere = zRows[y - top];
      const float down = static_cast<float>(y - t.originY);
      const __m128 red = _mm_set1_ps(t.red.value + down * t.red.perY);
      const __m128 green = _mm_set1_ps(t.green.value + down * t.green.perY);
      const __m128 blue = _mm_set1_ps(t.blue.value + down * t.blue.perY);
      std::uint32_t* color = target.color + static_cast<std::size_t>(y) * target.colorStride;
      float* depth = target.depth + static_cast<std::size_t>(y) * target.depthStride;
      // The blocks left of every edge's reach hold no pixel: a long row starts at the first
      // block that may (at worst one early, for rounding).
      std::int32_t first = 0;
      if (blocks >= SKIP_BLOCKS) {
        for (int i = 0; i < 3; ++i) {
          const std::int64_t outside = -(std::int64_t{row[i]} + reachOf[i]);
          if (stepOf[i] > 0 && outside > 0)
            first = std::max(
                first,
                static_cast<std::int32_t>(static_cast<double>(outside) * perStep[i]) / 4 - 1);
        }
        first = std::min(first, blocks);
      }
      __m128i w0 = _mm_add_epi32(_mm_set1_epi32(row[0] + first * 4 * stepOf[0]), laneStep[0]);
      __m128i w1 = _mm_add_epi32(_mm_set1_epi32(row[1] + first * 4 * stepOf[1]), laneStep[1]);
      __m128i w2 = _mm_add_epi32(_mm_set1_epi32(row[2] + first * 4 * stepOf[2]), laneStep[2]);
      bool entered = false;
      for (std::int32_t b = first; b < blocks; ++b) {
        const std::int32_t x = t.minX + 4 * b;
        const int inBox = x + 3 <= t.maxX ? 0xf : (1 << (t.maxX - x + 1)) - 1;
        // Sign bits set where some edge value is negative.
        const int outside =
            _mm_movemask_ps(_mm_castsi128_ps(_mm_or_si128(_mm_or_si128(w0, w1), w2)));
        const int covered = ~outside & inBox;
        int reached = 0;
        if constexpr (ANTIALIAS) {
          const __m128i r =
              _mm_or_si128(_mm_or_si128(_mm_add_epi32(w0, reach[0]), _mm_add_epi32(w1, reach[1])),
                           _mm_add_epi32(w2, reach[2]));
          reached = ~_mm_movemask_ps(_mm_castsi128_ps(r)) & inBox & ~covered;
        }
        if ((covered | reached) == 0) {
          if (entered) break;  // a triangle's row is one span: once left, it is done
        } else {
          entered = true;
          const __m128 across =
              _mm_cvtepi32_ps(_mm_add_epi32(_mm_set1_epi32(x - t.originX), lanes));
          const auto channel = [&](__m128 base, float per) {
            const __m128 v = _mm_add_ps(base, _mm_mul_ps(across, _mm_set1_ps(per)));
            return _mm_and_si128(_mm_cvttps_epi32(_mm_max_ps(_mm_min_ps(v, channelMax), zero)),
                                 byteMask);
          };
          const __m128i shaded =
              _mm_or_si128(_mm_or_si128(_mm_slli_epi32(channel(red, t.red.perX), 16),
                                        _mm_slli_epi32(channel(green, t.green.perX), 8)),
                           channel(blue, t.blue.perX));
          const __m128 zs = _mm_loadu_ps(zHere + 4 * b);
          // Four whole pixels of the band's row are read and written back where the row
          // has them; the last pixels of a band's row go one by one.
          const bool whole = x + 3 < target.clip.right;
          alignas(16) float held[4];
          alignas(16) std::uint32_t shades[4];
          alignas(16) float zLane[4];
          _mm_store_ps(zLane, zs);
          _mm_store_si128(reinterpret_cast<__m128i*>(shades), shaded);
          if (whole) {
            _mm_store_ps(held, _mm_loadu_ps(depth + x));
          } else {
            for (std::int32_t l = 0; l < 4; ++l) held[l] = x + l <= t.maxX ? depth[x + l] : 0;
          }
          int wins = 0;
          if (covered) {
            if constexpr (COUNT) {
              for (int l = 0; l < 4; ++l)
                if (covered >> l & 1)
                  ++coverage[static_cast<std::size_t>(y) * target.colorStride + x + l];
            }
            wins = covered & _mm_movemask_ps(_mm_cmpgt_ps(zs, _mm_load_ps(held)));
          }
          if (whole && wins == 0xf) {
            _mm_storeu_ps(depth + x, zs);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(color + x), shaded);
          } else {
            ForEachLane(wins, [&](int l) { depth[x + l] = zLane[l], color[x + l] = shades[l]; });
          }
          if constexpr (ANTIALIAS) {
            // Covered pixels some of whose samples lie outside a soft edge.
            const __m128i in =
                _mm_or_si128(_mm_or_si128(_mm_sub_epi32(w0, inset[0]), _mm_sub_epi32(w1, inset[1])),
                             _mm_sub_epi32(w2, inset[2]));
            const int marked = wins & _mm_movemask_ps(_mm_castsi128_ps(in));
            if (marked | reached) {
              alignas(16) std::int32_t e[3][4];
              _mm_store_si128(reinterpret_cast<__m128i*>(e[0]), w0);
              _mm_store_si128(reinterpret_cast<__m128i*>(e[1]), w1);
              _mm_store_si128(reinterpret_cast<__m128i*>(e[2]), w2);
              for (int m = marked; m; m &= m - 1) {
                const int l = std::countr_zero(static_cast<unsigned>(m));
                const std::int64_t w[3] = {e[0][l], e[1][l], e[2][l]};
                mark(x + l, y, zLane[l], w);
              }
              for (int m = reached; m; m &= m - 1) {
                const int l = std::countr_zero(static_cast<unsigned>(m));
                const std::int64_t w[3] = {e[0][l], e[1][l], e[2][l]};
                edge(x + l, y, zLane[l], w, shades[l], color[x + l], depth[x + l]);
              }
            }
          }
        }
        w0 = _mm_add_epi32(w0, blockStep[0]);
        w1 = _mm_add_epi32(w1, blockStep[1]);
        w2 = _mm_add_epi32(w2, blockStep[2]);
      }
      for (int i = 0; i < 3; ++i) row[i] += static_cast<std::int32_t>(t.edges[i].stepY);
    }
  }
}

}  // namespace rm::sse2
#endif
