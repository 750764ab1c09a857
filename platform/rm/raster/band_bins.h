#pragma once
// Triangles sorted into the screen bands they touch, once per frame, so that each band draws
// only its own (in the scene's order) rather than walking every triangle of every mesh whose
// box reaches it: threads then pay on a few large meshes as on many small ones. Only meshes
// whose box spans several bands are sorted; a band walks a small mesh inside it as it is,
// which costs less than sorting it.
//
// The sort is a counting sort over chunks of the scene's triangles: each chunk classifies its
// triangles and counts them per band, the calling thread lays the bands out, and each chunk
// writes its triangles into place. Every list is sized on the calling thread, so the workers
// allocate nothing.
#include <cstdint>
#include <vector>

#include "platform/core/job_pool.h"
#include "platform/rm/draw_record.h"
#include "platform/rm/raster/band_split.h"
#include "platform/rm/raster/draw_mesh.h"

namespace rm {

// A triangle to draw: the record it belongs to and its index, with how it is drawn.
struct BinnedTriangle {
  std::uint32_t record;
  std::uint32_t triangle : 27;
  std::uint32_t softEdges : 3;
  std::uint32_t kind : 2;  // a TriangleKind
};

class BandBins {
 public:
  // Sorts the triangles of the prepared meshes into the bands. May throw std::bad_alloc,
  // before any worker starts.
  void Sort(core::JobPool& pool, const std::vector<DrawRecord>& records,
            const std::vector<MeshWork>& meshes, bool antialias, const BandSplit& bands);

  // Whether record i's triangles are sorted; band i's triangles of those records, in the
  // scene's order.
  bool Sorted(std::size_t record) const { return sortedRecord[record] != 0; }
  const BinnedTriangle* begin(int band) const { return sorted.data() + bandStart[band]; }
  const BinnedTriangle* end(int band) const { return sorted.data() + bandStart[band + 1]; }

 private:
  struct Slice {
    std::uint32_t record, first, end;  // triangles [first, end) of the record
  };
  struct Chunk {
    std::uint32_t firstSlice, endSlice;
    std::uint32_t firstEntry;  // where its classified triangles go in entries
    std::uint32_t entryCount;
  };
  struct Entry {
    BinnedTriangle triangle;
    std::uint16_t firstRow, lastRow;  // its row bands
    std::int32_t minX, maxX;          // its columns
  };
  std::vector<std::uint8_t> sortedRecord;
  std::vector<Slice> slices;
  std::vector<Chunk> chunks;
  std::vector<Entry> entries;
  std::vector<std::uint32_t> counts;  // per chunk, per band: then where the chunk's part starts
  std::vector<std::uint32_t> bandStart;
  std::vector<BinnedTriangle> sorted;
};

}  // namespace rm
