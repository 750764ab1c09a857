#pragma once
// The seam between the device and whatever fills its pixels. The viewport walks the scene and
// hands plain records through this interface; the software rasterizer (raster/) is its one
// implementation, and tests put a recording one in its place.
#include <cstdint>
#include <vector>

#include "platform/rm/draw_record.h"
#include "platform/rm/pixel_rect.h"
#include "platform/rm/projection.h"
#include "platform/rm/types.h"

namespace rm {

// Where the renderer draws: row-major, strides in elements. Depth is 1 / distance (larger is
// nearer, 0 is empty); with anti-aliasing a pixel no centre covers may hold the depth of its
// edge blend negated.
struct PixelBuffers {
  std::uint32_t* color;
  std::uint32_t colorStride;
  float* depth;
  std::uint32_t depthStride;
  std::uint32_t width, height;
};

// How the renderer draws. The defaults are the plain path: aliased edges, one thread.
struct RenderOptions {
  bool antialias = false;
  // Band workers for clear and raster: 1 draws on the calling thread, 0 one per core.
  int threads = 1;
};

// One render of a viewport: the scene's meshes and lights, already in camera space.
struct DrawBatch {
  const std::vector<DrawRecord>* records;
  const LightSet* lights;
  bool lit;   // lights shade the corners; otherwise the mesh colour
  bool flat;  // every triangle takes its first corner's colour
  Projection projection;
  PixelRect viewport;  // device pixels
};

class Rasterizer {
 public:
  virtual ~Rasterizer() = default;

  // The options are already checked (threads at least 1). E_OUTOFMEMORY when workers or
  // buffers cannot be had; the rasterizer then keeps drawing as before.
  virtual HRESULT SetOptions(const RenderOptions& options) = 0;
  // Fills area with background and empties its depth. With onlyDrawn the caller knows that
  // area held background before the draws since the last clear, so only what they wrote need be
  // filled.
  virtual void Clear(const PixelBuffers& buffers, const PixelRect& area, std::uint32_t background,
                     bool onlyDrawn) = 0;
  // Returns the pixels it may have written (colour or depth): nothing outside changes. When
  // an allocation fails it throws std::bad_alloc, having written anywhere in the viewport.
  virtual PixelRect Draw(const PixelBuffers& buffers, const DrawBatch& batch) = 0;
};

}  // namespace rm
