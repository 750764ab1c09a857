#include "platform/rm/raster/software_rasterizer.h"

#include <algorithm>
#include <new>

#include "platform/rm/raster/edge_resolve.h"
#include "platform/rm/raster/sampled_pixels.h"

namespace rm {
namespace {

// Bands of fewer rows than this on average cost more in per-band work than they share out.
constexpr std::int32_t MIN_BAND_ROWS = 16;
// The work of a draw, counted in pixels of its box: setting up a triangle costs about as much
// as filling this many (the start display's domino is 5,800 triangles over 130,000 pixels at 4K).
constexpr std::int64_t TRIANGLE_PIXELS = 16;
// Waking the workers costs more, in the kernel and on their cores, than a draw of less work than
// this saves: a frame of one or two dominoes (one is about 230,000 at 3840x2160) is drawn on the
// calling thread. Over it, a thread for each MIN_THREAD_WORK: the table (1,500,000 and more at
// 1920x1080) takes every core.
constexpr std::int64_t MIN_SHARED_WORK = 524288;
constexpr std::int64_t MIN_THREAD_WORK = 65536;
// Likewise the vertex stage of fewer corners than this (a few dominoes) stays on this thread.
constexpr std::size_t MIN_SHARED_CORNERS = 16384;
// A triangle of a small mesh, drawn sample by sample as well, costs about three times as much.
constexpr std::int64_t SAMPLED_TRIANGLE_PIXELS = 3 * TRIANGLE_PIXELS;
// Where the work gathers (the line of played dominoes), bands of equal work are thinner, down
// to this, and the heaviest split into columns no narrower than this: a triangle that straddles
// two bands is drawn in both.
constexpr std::int32_t MIN_BALANCED_ROWS = 4;
constexpr std::int32_t MIN_BALANCED_COLUMNS = 32;
// More bands than threads, so that a thread that finishes early takes another.
constexpr int BANDS_PER_THREAD = 4;

// A work profile built as steps (one entry longer than the profile): value over [from, to).
void AddSpan(std::vector<std::int64_t>& steps, std::int32_t from, std::int32_t to,
             std::int64_t value) {
  steps[static_cast<std::size_t>(from)] += value;
  steps[static_cast<std::size_t>(to)] -= value;
}

// The steps summed into the profile.
void SumSteps(std::vector<std::int64_t>& steps) {
  for (std::size_t i = 1; i + 1 < steps.size(); ++i) steps[i] += steps[i - 1];
  steps.pop_back();
}

}  // namespace

HRESULT SoftwareRasterizer::SetOptions(const RenderOptions& newOptions) {
  if (!pool.Resize(newOptions.threads)) return E_OUTOFMEMORY;
  try {
    marks.resize(static_cast<std::size_t>(newOptions.threads) * BANDS_PER_THREAD);
    sampled.resize(marks.size());
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  }
  options = newOptions;
  return S_OK;
}

int SoftwareRasterizer::BandCount(const PixelRect& area, std::int64_t triangles, int threads) {
  if (threads <= 1 || IsEmpty(area)) return 1;
  const std::int32_t rows = area.bottom - area.top;
  const std::int64_t work =
      std::int64_t{rows} * (area.right - area.left) + triangles * TRIANGLE_PIXELS;
  if (work < MIN_SHARED_WORK) return 1;
  const auto merited = std::clamp<std::int64_t>(work / MIN_THREAD_WORK, 2, threads);
  return static_cast<int>(
      std::clamp<std::int64_t>(rows / MIN_BAND_ROWS, 1, merited * BANDS_PER_THREAD));
}

void SoftwareRasterizer::Clear(const PixelBuffers& buffers, const PixelRect& area,
                               std::uint32_t newBackground, bool onlyDrawn) {
  background = newBackground;
  const auto rows = static_cast<std::size_t>(buffers.height);
  SizeRows(rows);
  const int count = BandCount(area, 0, pool.Threads());
  bands.Even(area, count);
  const auto clearBand = [&](int i) {
    const PixelRect band = bands.Band(i);
    for (std::int32_t row = band.top; row < band.bottom; ++row) {
      const RowSpan drawn = drawnRows[row];
      RowSpan& depthSpan = depthRows[row];
      std::uint32_t* color = buffers.color + std::size_t(row) * buffers.colorStride;
      const std::int32_t left = onlyDrawn ? std::max(area.left, drawn.left) : area.left;
      const std::int32_t right = onlyDrawn ? std::min(area.right, drawn.right) : area.right;
      if (left < right) std::fill(color + left, color + right, background);
      float* depth = buffers.depth + std::size_t(row) * buffers.depthStride;
      const std::int32_t depthLeft = std::max(area.left, depthSpan.left);
      const std::int32_t depthRight = std::min(area.right, depthSpan.right);
      if (depthLeft < depthRight) std::fill(depth + depthLeft, depth + depthRight, 0.0f);
      if (area.left <= depthSpan.left && depthSpan.right <= area.right) depthSpan = {};
    }
  };
  pool.Run(count, clearBand);
  std::fill(drawnRows.begin(), drawnRows.end(), RowSpan{});
}

void SoftwareRasterizer::SizeRows(std::size_t rows) {
  if (depthRows.size() == rows && drawnRows.size() == rows) return;
  std::vector<RowSpan> depth(rows), drawn(rows);  // may throw, before anything changes
  depthRows.swap(depth);
  drawnRows.swap(drawn);
}

void SoftwareRasterizer::NoteDrawn(const PixelRect& bounds) {
  for (std::int32_t row = bounds.top; row < bounds.bottom; ++row) {
    for (RowSpan* span : {&drawnRows[row], &depthRows[row]}) {
      if (span->left >= span->right) {
        *span = {bounds.left, bounds.right};
      } else {
        span->left = std::min(span->left, bounds.left);
        span->right = std::max(span->right, bounds.right);
      }
    }
  }
}

void SoftwareRasterizer::ShareOutWork(const std::vector<DrawRecord>& records,
                                      const PixelRect& drawn, int count) {
  // Each mesh's work, spread evenly over its box: its pixels, and its triangles, which cost more
  // where they are drawn into samples.
  const auto rows = static_cast<std::size_t>(drawn.bottom - drawn.top);
  const auto columns = static_cast<std::size_t>(drawn.right - drawn.left);
  meshShares.clear();
  rowWork.assign(rows + 1, 0);
  for (std::size_t i = 0; i < records.size(); ++i) {
    if (meshes[i].planes == ALL_OUTSIDE) continue;
    const PixelRect box = Intersect(meshes[i].bounds, drawn);
    if (IsEmpty(box)) continue;
    const auto triangles = static_cast<std::int64_t>(records[i].mesh->triangles.size() / 3);
    const std::int64_t perRow =
        (box.right - box.left) +
        triangles * (meshes[i].sampled ? SAMPLED_TRIANGLE_PIXELS : TRIANGLE_PIXELS) /
            (box.bottom - box.top);
    meshShares.push_back({box, perRow});
    AddSpan(rowWork, box.top - drawn.top, box.bottom - drawn.top, perRow);
  }
  SumSteps(rowWork);
  // Half the bands by rows; the rest go as columns to the row bands that hold the most work.
  const int rowBands = std::max(1, count / 2), extra = count - rowBands;
  bands.Balanced(drawn, rowBands, rowWork, MIN_BALANCED_ROWS);
  bands.ColumnCounts(extra, static_cast<std::int32_t>(columns) / MIN_BALANCED_COLUMNS,
                     &columnCounts);
  for (int r = 0; r < rowBands; ++r) {
    const int split = columnCounts[static_cast<std::size_t>(r)];
    if (split < 2) continue;
    const PixelRect rowBand = bands.RowBand(r);
    columnWork.assign(columns + 1, 0);
    for (const MeshShare& share : meshShares) {
      const std::int32_t top = std::max(share.box.top, rowBand.top);
      const std::int32_t bottom = std::min(share.box.bottom, rowBand.bottom);
      if (top >= bottom) continue;
      const std::int64_t perColumn =
          share.perRow * (bottom - top) / (share.box.right - share.box.left);
      AddSpan(columnWork, share.box.left - drawn.left, share.box.right - drawn.left, perColumn);
    }
    SumSteps(columnWork);
    bands.SplitColumns(r, columnWork, split, MIN_BALANCED_COLUMNS);
  }
  bands.Finish();
}

PixelRect SoftwareRasterizer::Draw(const PixelBuffers& buffers, const DrawBatch& batch) {
  const std::vector<DrawRecord>& records = *batch.records;
  const ClipVolume volume = ClipVolume::For(batch.projection, batch.viewport);
  if (meshes.size() < records.size()) meshes.resize(records.size());
  // The vertex stage may run on the workers: everything it fills is sized here, so that a
  // failed allocation throws on this thread before any of them starts.
  for (std::size_t i = 0; i < records.size(); ++i) {
    const MeshData& mesh = *records[i].mesh;
    meshes[i].vertices.reserve(mesh.positions.size());
    if (options.antialias) meshes[i].front.reserve(mesh.triangles.size() / 3);
  }
  const auto prepare = [&](int i) {
    PrepareMesh(records[i], *batch.lights, batch.lit, options.antialias, batch.projection, volume,
                batch.viewport, &meshes[i]);
  };
  std::size_t corners = 0;
  for (const DrawRecord& record : records) corners += record.mesh->positions.size();
  if (corners < MIN_SHARED_CORNERS)
    for (std::size_t i = 0; i < records.size(); ++i) prepare(static_cast<int>(i));
  else
    pool.Run(static_cast<int>(records.size()), prepare);
  // Only the meshes' boxes can change: the bands split those rows alone.
  const auto rows = static_cast<std::size_t>(buffers.height);
  SizeRows(rows);
  PixelRect drawn{0, 0, 0, 0};
  std::int64_t triangles = 0;
  for (std::size_t i = 0; i < records.size(); ++i) {
    if (meshes[i].planes == ALL_OUTSIDE) continue;
    const PixelRect bounds = Intersect(meshes[i].bounds, batch.viewport);
    if (IsEmpty(bounds)) continue;
    drawn = Union(drawn, bounds);
    NoteDrawn(bounds);
    triangles += static_cast<std::int64_t>(records[i].mesh->triangles.size() / 3);
  }
  if (IsEmpty(drawn)) return {0, 0, 0, 0};

  const int count = BandCount(drawn, triangles, pool.Threads());
  const bool antialias = options.antialias && marks.size() >= static_cast<std::size_t>(count);
  // The boxes of small meshes, left to right, drawn sample by sample.
  sampledBoxes.clear();
  if (antialias) {
    for (std::size_t i = 0; i < records.size(); ++i)
      if (meshes[i].sampled) sampledBoxes.push_back(Intersect(meshes[i].reached, batch.viewport));
    std::sort(sampledBoxes.begin(), sampledBoxes.end(),
              [](const PixelRect& a, const PixelRect& b) { return a.left < b.left; });
    // Sized before any worker starts.
    const std::size_t pixels = std::size_t(drawn.right - drawn.left) * (drawn.bottom - drawn.top);
    if (!sampledBoxes.empty() && sampledIndex.size() < pixels) sampledIndex.resize(pixels);
    if (indexDirty) std::fill(sampledIndex.begin(), sampledIndex.end(), 0);
    indexDirty = true;
  }
  if (count > 1) {
    ShareOutWork(records, drawn, count);
    bins.Sort(pool, records, meshes, antialias, bands);
  } else {
    bands.Even(drawn, 1);
  }
  const auto drawBand = [&](int job) {
    const int band = bands.ByWork(job);
    const PixelRect rows = bands.Band(band);
    std::vector<EdgeMark>* bandMarks = antialias ? &marks[band] : nullptr;
    SampledBand* bandSampled = nullptr;
    if (antialias) {
      bandMarks->clear();
      ListSampledPixels(sampledBoxes, rows, sampledIndex.data(), drawn, background, &sampled[band]);
      if (!sampled[band].pixels.empty()) bandSampled = &sampled[band];
    }
    RasterTarget target{buffers.color, buffers.colorStride, buffers.depth, buffers.depthStride,
                        rows,          batch.viewport,      antialias,     background,
                        bandMarks,     bandSampled};
    const BinnedTriangle* sorted = count > 1 ? bins.begin(band) : nullptr;
    for (std::size_t i = 0; i < records.size(); ++i) {
      target.meshSampled = meshes[i].sampled;
      if (count == 1 || !bins.Sorted(i)) {
        RasterMesh(*records[i].mesh, meshes[i], batch.flat, batch.projection, volume, target);
        continue;
      }
      for (; sorted != bins.end(band) && sorted->record == i; ++sorted)
        DrawMeshTriangle(*records[i].mesh, meshes[i], sorted->triangle,
                         static_cast<TriangleKind>(sorted->kind), sorted->softEdges, batch.flat,
                         batch.projection, volume, target);
    }
  };
  if (!antialias) {
    pool.RunLast(bands.Count(), drawBand);
    return drawn;
  }
  pool.Run(bands.Count(), drawBand);
  // Edges blend from the finished picture: every band reads before any band writes.
  const auto resolve = [&](int job) {
    ResolveEdges(buffers, batch.viewport, background, &marks[bands.ByWork(job)]);
  };
  pool.Run(bands.Count(), resolve);
  const auto write = [&](int job) {
    const int band = bands.ByWork(job);
    WriteEdges(buffers, marks[band]);
    WriteSampledPixels(buffers, sampled[band]);
  };
  pool.RunLast(bands.Count(), write);
  indexDirty = false;
  return drawn;
}

}  // namespace rm
