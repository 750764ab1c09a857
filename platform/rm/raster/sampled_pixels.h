#pragma once
// Where a small mesh cuts into a surface (a pip's rim on its domino's face, a line the depth test
// makes and no edge sees), the pixels are drawn sample by sample as well: every pixel of the box
// of a mesh no bigger on screen than a small share of the viewport (pips and bars) keeps, per
// sample, the nearest surface that covers it, and shows their mean. Each triangle is shaded
// once per pixel, and the result depends neither on the order of the meshes nor on the number of
// bands. The centres still decide depth; those of a sampled mesh's small triangles are drawn
// with their samples (see sample_raster.h).
#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/rm/raster/raster_target.h"

namespace rm {

// Meshes whose box on screen is at most this share of the viewport's area, and at most this
// many pixels, are sampled. Larger, a rim steps by a small share of the mesh, and sampling its
// whole box costs more than it shows (the start display's pips at 3840x2160).
constexpr std::int64_t SAMPLED_MESH_SHARE = 1024;
constexpr std::int64_t SAMPLED_MESH_PIXELS = 32 * 32;

// A pixel drawn sample by sample: what each of its samples shows.
struct SampledPixel {
  std::int32_t x;
  float depth[4];          // 0 until a surface covers the sample
  std::uint32_t color[4];  // the background until then
  float least;             // the farthest of the four: a surface behind it is hidden
};

// One band's sampled pixels, row by row and left to right.
struct SampledBand {
  std::vector<SampledPixel> pixels;
  std::vector<std::uint32_t> rowStart;  // per row from top, and one past: its first pixel
  std::int32_t top = 0, bottom = 0;     // the band's rows
  PixelRect bounds{0, 0, 0, 0};         // around every pixel

  // Per pixel of area: 1 + its place in pixels, or 0 (all 0 between draws).
  std::uint32_t* index = nullptr;
  PixelRect area{0, 0, 0, 0};

  // Row y's pixels from first to last, when every one of them is sampled.
  std::pair<SampledPixel*, SampledPixel*> WholeRow(std::int32_t y, std::int32_t first,
                                                   std::int32_t last) {
    const std::uint32_t* row = index + std::size_t(y - area.top) * (area.right - area.left);
    SampledPixel* begin = &pixels[row[first - area.left] - 1];
    return {begin, begin + (last - first + 1)};
  }

  // Row y's pixels with first <= x <= last (all inside area).
  std::pair<SampledPixel*, SampledPixel*> Row(std::int32_t y, std::int32_t first,
                                              std::int32_t last) {
    const std::uint32_t* row = index + std::size_t(y - area.top) * (area.right - area.left);
    const std::int32_t left = area.left;
    if (last - first < 32) {  // a small triangle's row: look the ends up
      while (first <= last && row[first - left] == 0) ++first;
      while (last >= first && row[last - left] == 0) --last;
      if (first > last) return {nullptr, nullptr};
      return {&pixels[row[first - left] - 1], &pixels[row[last - left] - 1] + 1};
    }
    SampledPixel* const end = pixels.data() + rowStart[std::size_t(y - top) + 1];
    SampledPixel* begin =
        std::lower_bound(pixels.data() + rowStart[std::size_t(y - top)], end, first,
                         [](const SampledPixel& pixel, std::int32_t x) { return pixel.x < x; });
    SampledPixel* stop = begin;
    while (stop != end && stop->x <= last) ++stop;
    return {begin, stop};
  }

  // Listing's scratch, kept from draw to draw: the boxes' columns in each row.
  struct Run {
    std::int32_t y, left, right;
  };
  std::vector<Run> runs, byRow;
};

// Whether a mesh whose box is bounds (in the viewport) is drawn sample by sample.
bool IsSampledMesh(const PixelRect& bounds, const PixelRect& viewport);

// Lists the pixels of the band's rows inside any of the boxes (all inside area), each with no
// surface yet, and notes them in index (per pixel of area).
void ListSampledPixels(const std::vector<PixelRect>& boxes, const PixelRect& band,
                       std::uint32_t* index, const PixelRect& area, std::uint32_t background,
                       SampledBand* out);

// Writes each sampled pixel's colour, the mean of its samples, and clears its index; after
// every band has drawn and after the soft edges' blends, which the samples outdo.
void WriteSampledPixels(const PixelBuffers& buffers, const SampledBand& band);

}  // namespace rm
