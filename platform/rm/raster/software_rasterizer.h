#pragma once
// The software rasterizer: the vertex stage per record, then clear and raster in horizontal
// screen bands on a small pool of threads. Every pixel belongs to one band, and each band
// draws the triangles in the scene's order with gradients taken from the viewport's corner,
// so the picture is bit-identical whatever the number of threads.
#include <cstdint>
#include <vector>

#include "platform/core/job_pool.h"
#include "platform/rm/raster/band_bins.h"
#include "platform/rm/raster/band_split.h"
#include "platform/rm/raster/draw_mesh.h"
#include "platform/rm/raster/sampled_pixels.h"
#include "platform/rm/rasterizer.h"

namespace rm {

class SoftwareRasterizer final : public Rasterizer {
 public:
  HRESULT SetOptions(const RenderOptions& options) override;
  void Clear(const PixelBuffers& buffers, const PixelRect& area, std::uint32_t background,
             bool onlyDrawn) override;
  PixelRect Draw(const PixelBuffers& buffers, const DrawBatch& batch) override;

  // How many bands area is split into on this many threads, for drawing that many triangles
  // into it (0 for a clear): 1 for one thread or for too little work to share.
  static int BandCount(const PixelRect& area, std::int64_t triangles, int threads);

 private:
  RenderOptions options;
  core::JobPool pool;
  std::vector<MeshWork> meshes;                   // one per record of the current batch, reused
  BandSplit bands;                                // of the current clear or draw
  std::vector<std::int64_t> rowWork, columnWork;  // of the drawn box, reused
  std::vector<int> columnCounts;                  // per row band, reused
  struct MeshShare {
    PixelRect box;
    std::int64_t perRow;
  };
  std::vector<MeshShare> meshShares;         // the drawn meshes' work, reused
  BandBins bins;                             // when there is more than one band
  std::vector<std::vector<EdgeMark>> marks;  // one list per band, reused
  std::vector<SampledBand> sampled;          // likewise
  std::vector<PixelRect> sampledBoxes;       // of the current batch
  std::vector<std::uint32_t> sampledIndex;   // over the drawn box (see SampledBand)
  bool indexDirty = false;                   // a failed draw may have left some set
  // Per buffer row, the columns [left, right) that may hold something: depth is 0 outside
  // depthRows, and the draws since the last clear wrote only inside drawnRows.
  struct RowSpan {
    std::int32_t left = 0, right = 0;
  };
  std::vector<RowSpan> depthRows, drawnRows;
  void SizeRows(std::size_t rows);
  // Splits the drawn box into at most count bands of about equal work.
  void ShareOutWork(const std::vector<DrawRecord>& records, const PixelRect& drawn, int count);
  void NoteDrawn(const PixelRect& bounds);
  std::uint32_t background = 0;  // of the last clear
};

}  // namespace rm
