#pragma once
// The pixels one rasterization writes: 32-bit XRGB colour and float depth (1 / distance,
// larger is nearer), both row-major with strides in elements.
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

// A covered pixel where the depth test met another surface so near that the two may cut
// through each other inside it (see edge_resolve.h); noted once.
struct DepthEdge {
  std::int32_t x, y;
  std::uint32_t color;  // the resolved colour, once worked out
  bool changes;         // whether the colour differs from the pixel's
};

// Per pixel of area, while anti-aliasing: how the depth of the surface the pixel shows changes
// per pixel right and down (its triangle's gradient), each as the top 16 bits of the float
// (8 bits of mantissa are plenty to place a crossing among four samples).
// Beside it, whether a pixel is noted as a depth edge this draw (0 between draws).
struct SlopeBuffer {
  std::uint32_t* slopes = nullptr;
  std::uint8_t* noted = nullptr;
  PixelRect area{0, 0, 0, 0};
  std::size_t Index(std::int32_t x, std::int32_t y) const {
    return std::size_t(y - area.top) * std::size_t(area.right - area.left) +
           std::size_t(x - area.left);
  }
  std::uint32_t& At(std::int32_t x, std::int32_t y) const { return slopes[Index(x, y)]; }
};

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
  // Two depths at a pixel centre closer than this share of the larger may belong to surfaces
  // that cross inside the pixel: a few pixels' width in depth, relative to the distance.
  float closeDepth = 0;
  std::vector<DepthEdge>* depthEdges = nullptr;  // this band's, when anti-aliasing
  SlopeBuffer slopes = {};                       // likewise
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
