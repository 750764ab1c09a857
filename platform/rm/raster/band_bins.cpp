#include "platform/rm/raster/band_bins.h"

#include <algorithm>

#include "platform/rm/raster/triangle_setup.h"

namespace rm {
namespace {

// Chunks of about this many triangles: enough to share the work out (the table's 40,000 pip
// faces make some 40 jobs), few enough that the per-band counts stay small.
constexpr std::uint32_t CHUNK_TRIANGLES = 1024;
// A mesh is sorted when it has at least this many triangles and its box spans more than one
// band: otherwise walking it in each band it touches costs less.
constexpr std::size_t SORTED_TRIANGLES = 256;

// Whether box lies in one band.
bool InOneBand(const BandSplit& bands, const PixelRect& box) {
  const int row = bands.RowOf(box.top);
  return row == bands.RowOf(box.bottom - 1) &&
         bands.BandAt(row, box.left) == bands.BandAt(row, box.right - 1);
}

}  // namespace

void BandBins::Sort(core::JobPool& pool, const std::vector<DrawRecord>& records,
                    const std::vector<MeshWork>& meshes, bool antialias, const BandSplit& bands) {
  const PixelRect& area = bands.Area();
  slices.clear();
  chunks.clear();
  sortedRecord.assign(records.size(), 0);
  std::uint32_t inChunk = 0, total = 0;
  for (std::size_t i = 0; i < records.size(); ++i) {
    const MeshWork& work = meshes[i];
    if (work.planes == ALL_OUTSIDE || work.bounds.bottom <= area.top ||
        work.bounds.top >= area.bottom || work.bounds.right <= area.left ||
        work.bounds.left >= area.right)
      continue;
    const auto triangles = static_cast<std::uint32_t>(records[i].mesh->triangles.size() / 3);
    if (triangles < SORTED_TRIANGLES || InOneBand(bands, work.bounds)) continue;
    sortedRecord[i] = 1;
    for (std::uint32_t first = 0; first < triangles; first += CHUNK_TRIANGLES) {
      const std::uint32_t end = std::min(triangles, first + CHUNK_TRIANGLES);
      if (chunks.empty() || inChunk >= CHUNK_TRIANGLES) {
        const auto at = static_cast<std::uint32_t>(slices.size());
        chunks.push_back({at, at, total, 0});
        inChunk = 0;
      }
      slices.push_back({static_cast<std::uint32_t>(i), first, end});
      chunks.back().endSlice = static_cast<std::uint32_t>(slices.size());
      inChunk += end - first;
      total += end - first;
    }
  }
  const auto count = static_cast<std::size_t>(bands.Count());
  entries.resize(total);
  counts.assign(chunks.size() * count, 0);
  bandStart.resize(count + 1);

  // Each chunk: which triangles are drawn, and the bands each touches.
  const auto classify = [&](int c) {
    Chunk& chunk = chunks[c];
    std::uint32_t* chunkCounts = &counts[static_cast<std::size_t>(c) * count];
    Entry* out = &entries[chunk.firstEntry];
    for (std::uint32_t s = chunk.firstSlice; s < chunk.endSlice; ++s) {
      const Slice& slice = slices[s];
      const MeshData& mesh = *records[slice.record].mesh;
      const MeshWork& work = meshes[slice.record];
      for (std::uint32_t t = slice.first; t < slice.end; ++t) {
        std::uint32_t soft;
        const TriangleKind kind = ClassifyTriangle(mesh, work, t, antialias, &soft);
        if (kind == TriangleKind::SKIPPED) continue;
        PixelBox box{work.bounds.left, work.bounds.top, work.bounds.right - 1,
                     work.bounds.bottom - 1};
        if (kind == TriangleKind::ON_SCREEN) {
          const std::uint32_t* index = &mesh.triangles[3 * t];
          const RasterVertex& a = work.vertices[index[0]].screen;
          const RasterVertex& b = work.vertices[index[1]].screen;
          const RasterVertex& cc = work.vertices[index[2]].screen;
          if (ScreenArea(a, b, cc) <= 0) continue;  // faces away or has no area
          // With anti-aliasing any triangle may reach a sampled pixel by its samples alone.
          box = ReachedPixels(a, b, cc, antialias);
        }
        if (box.maxX < area.left || box.minX >= area.right || box.maxY < area.top ||
            box.minY >= area.bottom || box.minX > box.maxX || box.minY > box.maxY)
          continue;
        const int firstRow = bands.RowOf(box.minY), lastRow = bands.RowOf(box.maxY);
        bands.ForEachBand(firstRow, lastRow, box.minX, box.maxX, [&](int b) { ++chunkCounts[b]; });
        *out++ = {{slice.record, t, soft, static_cast<std::uint32_t>(kind)},
                  static_cast<std::uint16_t>(firstRow),
                  static_cast<std::uint16_t>(lastRow),
                  box.minX,
                  box.maxX};
      }
    }
    chunk.entryCount = static_cast<std::uint32_t>(out - &entries[chunk.firstEntry]);
  };
  pool.Run(static_cast<int>(chunks.size()), classify);

  // Band by band, chunk by chunk: the scene's order within each band.
  std::uint32_t at = 0;
  for (std::size_t b = 0; b < count; ++b) {
    bandStart[b] = at;
    for (std::size_t c = 0; c < chunks.size(); ++c) {
      const std::uint32_t n = counts[c * count + b];
      counts[c * count + b] = at;
      at += n;
    }
  }
  bandStart[count] = at;
  sorted.resize(at);

  const auto place = [&](int c) {
    const Chunk& chunk = chunks[c];
    std::uint32_t* next = &counts[static_cast<std::size_t>(c) * count];
    const Entry* entry = &entries[chunk.firstEntry];
    for (std::uint32_t e = 0; e < chunk.entryCount; ++e, ++entry)
      bands.ForEachBand(entry->firstRow, entry->lastRow, entry->minX, entry->maxX,
                        [&](int b) { sorted[next[b]++] = entry->triangle; });
  };
  pool.Run(static_cast<int>(chunks.size()), place);
}

}  // namespace rm
