/*
 * Decides which meshes are small enough to sample, lists the pixels their boxes cover in one band,
 * and later folds each pixel's samples into one colour. Listing sorts the boxes' rows by counting,
 * then merges them, so that pixels, row starts and index agree for the row lookups made while
 * triangles draw. Writing relies on the index and area kept by that listing, and must come last
 * because it clears the entries.
 */
#include "platform/rm/raster/sampled_pixels.h"

#include "platform/rm/raster/triangle_setup.h"

namespace rm {

static_assert(std::size(SampledPixel{}.depth) == SAMPLES);

// Both limits must hold: at 1920x1080 the share allows 2025 pixels, so the cap of 1024 decides,
// while at 1024x768 the share allows only 768. An empty box is refused.
bool IsSampledMesh(const PixelRect& bounds, const PixelRect& viewport) {
  const std::int64_t area = std::int64_t{bounds.right - bounds.left} * (bounds.bottom - bounds.top);
  const std::int64_t whole =
      std::int64_t{viewport.right - viewport.left} * (viewport.bottom - viewport.top);
  return area > 0 && area * SAMPLED_MESH_SHARE <= whole && area <= SAMPLED_MESH_PIXELS;
}

void ListSampledPixels(const std::vector<PixelRect>& boxes, const PixelRect& band,
                       std::uint32_t* index, const PixelRect& area, std::uint32_t background,
                       SampledBand* out) {
  SampledBand& b = *out;
  b.index = index, b.area = area;
  b.top = band.top, b.bottom = band.bottom;
  b.pixels.clear();
  b.runs.clear();
  b.bounds = {0, 0, 0, 0};
  const auto rows = static_cast<std::size_t>(std::max(0, band.bottom - band.top));
  b.rowStart.assign(rows + 1, 0);
  // The boxes come left to right, so each row's runs do too once counted into rows (stably).
  for (const PixelRect& box : boxes) {
    const PixelRect inside = Intersect(box, band);
    if (IsEmpty(inside)) continue;
    b.bounds = Union(b.bounds, inside);
    for (std::int32_t y = inside.top; y < inside.bottom; ++y) {
      b.runs.push_back({y, inside.left, inside.right});
      // Counted one place late, so that the running sum below gives each row's first run.
      ++b.rowStart[std::size_t(y - band.top) + 1];
    }
  }
  if (b.runs.empty()) return;
  for (std::size_t row = 0; row < rows; ++row) b.rowStart[row + 1] += b.rowStart[row];
  b.byRow.resize(b.runs.size());
  {
    std::vector<std::uint32_t>& next = b.rowStart;  // advanced while placing, then restored
    for (const SampledBand::Run& run : b.runs) b.byRow[next[std::size_t(run.y - band.top)]++] = run;
    // Placing moved each start to the next row's: with 2 and 1 runs, {0, 2, 3} became {2, 3, 3},
    // and shifting restores it.
    for (std::size_t row = rows; row > 0; --row) next[row] = next[row - 1];
    next[0] = 0;
  }
  // Overlapping runs merge, and the row starts turn from runs into pixels.
  std::size_t at = 0;
  for (std::size_t row = 0; row < rows; ++row) {
    const std::size_t end = b.rowStart[row + 1];
    b.rowStart[row] = static_cast<std::uint32_t>(b.pixels.size());
    std::int32_t done = INT32_MIN;  // the first column not yet listed in this row
    std::uint32_t* indexRow =
        index + std::size_t(band.top + row - area.top) * (area.right - area.left) - area.left;
    for (; at < end; ++at) {
      const SampledBand::Run& run = b.byRow[at];
      // Runs [2, 6) and [4, 9) list 2 to 5, then 6 to 8, so no pixel is listed twice.
      for (std::int32_t x = std::max(run.left, done); x < run.right; ++x) {
        b.pixels.push_back({x, {0, 0, 0, 0}, {background, background, background, background}, 0});
        indexRow[x] = static_cast<std::uint32_t>(b.pixels.size());
      }
      done = std::max(done, run.right);
    }
  }
  b.rowStart[rows] = static_cast<std::uint32_t>(b.pixels.size());
}

void WriteSampledPixels(const PixelBuffers& buffers, const SampledBand& band) {
  for (std::int32_t y = band.top; y < band.bottom && !band.pixels.empty(); ++y) {
    std::uint32_t* row = buffers.color + std::size_t(y) * buffers.colorStride;
    for (std::uint32_t i = band.rowStart[std::size_t(y - band.top)];
         i < band.rowStart[std::size_t(y - band.top) + 1]; ++i) {
      const SampledPixel& pixel = band.pixels[i];
      std::uint32_t sum[3] = {0, 0, 0};
      for (const std::uint32_t color : pixel.color)
        for (int c = 0; c < 3; ++c) sum[c] += (color >> (8 * c)) & 0xFF;
      std::uint32_t mean = 0;
      // Adding half of SAMPLES rounds to nearest: 255, 255, 0, 0 gives 512 / 4 = 128.
      for (int c = 0; c < 3; ++c) mean |= ((sum[c] + SAMPLES / 2) / SAMPLES) << (8 * c);
      row[pixel.x] = mean;
      band.index[std::size_t(y - band.area.top) * (band.area.right - band.area.left) + pixel.x -
                 band.area.left] = 0;
    }
  }
}

}  // namespace rm
