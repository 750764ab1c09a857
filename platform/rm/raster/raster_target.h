#pragma once
// The pixels one rasterization writes: 32-bit XRGB colour and float depth (1 / distance,
// larger is nearer), both row-major with strides in elements.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/rm/rasterizer.h"

namespace rm {

// A covered pixel whose triangle leaves some samples out, noted when it is shaded; it still
// counts when the pixel's depth is this one at the end (depth only grows while drawing, so a
// later surface always changes it).
struct EdgeMark {
  std::int32_t x, y;
  float depth;
  std::uint32_t covered;  // the samples inside, as bits
  std::uint32_t color;    // the resolved colour, once worked out
};

struct SampledBand;  // see sampled_pixels.h

// Inside a triangle the depth is a blend of its corners', up to rounding far below this share:
// a surface whose corners' nearest depth, times this, lies behind what a pixel holds cannot win
// it.
constexpr float NEAREST_MARGIN = 1.0f + 1.0f / 16384;

// A colour from channels in 0..255. Channels stay inside the corners' range up to rounding;
// the clamp keeps rounding at the edges of huge triangles from wrapping.
inline std::uint32_t PackColor(float red, float green, float blue) {
  const auto channel = [](float v) {
    return static_cast<std::uint32_t>(std::clamp(v, 0.0f, 255.0f));
  };
  return channel(red) << 16 | channel(green) << 8 | channel(blue);
}

struct RasterTarget {
  std::uint32_t* color;
  std::uint32_t colorStride;
  float* depth;
  std::uint32_t depthStride;
  PixelRect clip;  // the only pixels that may be touched: the viewport or one band of it
  // The viewport: colours and depth start from its corner of a triangle's box, so every band
  // computes a pixel exactly as one band over the whole viewport would.
  PixelRect viewport;
  // Edges marked soft in a triangle's setup get 4-sample coverage (see triangle_setup.h).
  bool antialias = false;
  std::uint32_t background = 0;  // what pixels no triangle covers hold: the last clear's colour
  std::vector<EdgeMark>* marks = nullptr;  // this band's, when anti-aliasing
  // This band's sampled pixels, when anti-aliasing: every triangle that reaches one of their
  // samples is drawn into them too.
  SampledBand* sampled = nullptr;
  bool meshSampled = false;  // the mesh drawn is one of the sampled ones: all its box is
};

// A corner of a triangle on screen: position in pixels (pixel centres at .5), depth value and
// colour channels in 0..255.
struct ScreenVertex {
  float x, y;
  float invZ;
  float red, green, blue;
};

// A corner snapped to the rasterizer's 1/16 pixel grid (see triangle_setup.h).
struct RasterVertex {
  std::int32_t x, y;
  float invZ;
  float red, green, blue;
};

}  // namespace rm
