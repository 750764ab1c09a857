#include "platform/rm/raster/software_rasterizer.h"

#include <algorithm>
#include <new>

#include "platform/rm/raster/edge_resolve.h"

namespace rm {
namespace {

// Bands of fewer rows than this cost more in per-band work than they share out.
constexpr std::int32_t MIN_BAND_ROWS = 16;
// More bands than threads, so that a thread that finishes early takes another.
constexpr int BANDS_PER_THREAD = 4;

bool Empty(const PixelRect& r) {
  return r.left >= r.right || r.top >= r.bottom;
}

PixelRect Intersect(const PixelRect& a, const PixelRect& b) {
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
          std::min(a.bottom, b.bottom)};
}

PixelRect Union(const PixelRect& a, const PixelRect& b) {
  if (Empty(a)) return b;
  if (Empty(b)) return a;
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
          std::max(a.bottom, b.bottom)};
}

bool Contains(const PixelRect& outer, const PixelRect& inner) {
  return Empty(inner) || (outer.left <= inner.left && outer.top <= inner.top &&
                          outer.right >= inner.right && outer.bottom >= inner.bottom);
}

}  // namespace

HRESULT SoftwareRasterizer::SetOptions(const RenderOptions& newOptions) {
  if (!pool.Resize(newOptions.threads)) return E_OUTOFMEMORY;
  try {
    marks.resize(static_cast<std::size_t>(newOptions.threads) * BANDS_PER_THREAD);
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  }
  options = newOptions;
  return S_OK;
}

int SoftwareRasterizer::BandCount(const PixelRect& area, int threads) {
  if (threads <= 1) return 1;
  const int rows = area.bottom - area.top;
  return std::clamp(rows / MIN_BAND_ROWS, 1, threads * BANDS_PER_THREAD);
}

PixelRect SoftwareRasterizer::Band(const PixelRect& area, int count, int i) {
  const std::int32_t rows = area.bottom - area.top;
  return {area.left, area.top + rows * i / count, area.right, area.top + rows * (i + 1) / count};
}

void SoftwareRasterizer::Clear(const PixelBuffers& buffers, const PixelRect& area,
                               std::uint32_t newBackground) {
  background = newBackground;
  const PixelRect depthArea = Intersect(area, depthDrawn);
  const int count = BandCount(area, pool.Threads());
  const auto clearBand = [&](int i) {
    const PixelRect band = Band(area, count, i);
    for (std::int32_t row = band.top; row < band.bottom; ++row) {
      std::uint32_t* color = buffers.color + std::size_t(row) * buffers.colorStride;
      std::fill(color + area.left, color + area.right, background);
      if (row < depthArea.top || row >= depthArea.bottom || Empty(depthArea)) continue;
      float* depth = buffers.depth + std::size_t(row) * buffers.depthStride;
      std::fill(depth + depthArea.left, depth + depthArea.right, 0.0f);
    }
  };
  pool.Run(count, clearBand);
  if (Contains(area, depthDrawn)) depthDrawn = {0, 0, 0, 0};
}

void SoftwareRasterizer::Draw(const PixelBuffers& buffers, const DrawBatch& batch) {
  const std::vector<DrawRecord>& records = *batch.records;
  const ClipVolume volume = ClipVolume::For(batch.projection, batch.viewport);
  if (meshes.size() < records.size()) meshes.resize(records.size());
  const auto prepare = [&](int i) {
    PrepareMesh(records[i], *batch.lights, batch.lit, options.antialias, batch.projection, volume,
                batch.viewport, &meshes[i]);
  };
  pool.Run(static_cast<int>(records.size()), prepare);
  for (std::size_t i = 0; i < records.size(); ++i)
    if (meshes[i].planes != ALL_OUTSIDE) depthDrawn = Union(depthDrawn, meshes[i].bounds);

  const int count = BandCount(batch.viewport, pool.Threads());
  const bool antialias = options.antialias && marks.size() >= static_cast<std::size_t>(count);
  const auto drawBand = [&](int band) {
    std::vector<EdgeMark>* bandMarks = antialias ? &marks[band] : nullptr;
    if (bandMarks) bandMarks->clear();
    const RasterTarget target{buffers.color,
                              buffers.colorStride,
                              buffers.depth,
                              buffers.depthStride,
                              Band(batch.viewport, count, band),
                              batch.viewport,
                              antialias,
                              background,
                              bandMarks};
    for (std::size_t i = 0; i < records.size(); ++i)
      RasterMesh(*records[i].mesh, meshes[i], batch.flat, batch.projection, volume, target);
  };
  pool.Run(count, drawBand);
  if (!antialias) return;
  // Edges blend from the finished picture: every band reads before any band writes.
  const auto resolve = [&](int band) {
    ResolveEdges(buffers, batch.viewport, background, &marks[band]);
  };
  pool.Run(count, resolve);
  const auto write = [&](int band) { WriteEdges(buffers, marks[band]); };
  pool.Run(count, write);
}

}  // namespace rm
