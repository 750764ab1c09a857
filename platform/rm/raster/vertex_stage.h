#pragma once
// The vertex stage: every corner of a mesh to camera space, lit, and projected when it lies
// inside the clip volume.
#include <cstdint>
#include <vector>

#include "platform/rm/draw_record.h"
#include "platform/rm/projection.h"
#include "platform/rm/raster/clip.h"
#include "platform/rm/raster/raster_target.h"

namespace rm {

struct StageVertex {
  D3DVECTOR view;         // camera space
  std::uint32_t outcode;  // planes of the clip volume it lies outside of
  RasterVertex screen;    // colour always; position and depth only when outcode is 0
};

// Per-corner diffuse lighting: ambient plus, for each directional light, max(0, N . -L) times
// its colour, times the mesh colour, clamped. Without lighting, the mesh colour.
void ProcessVertices(const DrawRecord& record, const LightSet& lights, bool lit,
                     const Projection& projection, const ClipVolume& volume,
                     std::uint32_t planeMask, std::vector<StageVertex>* out);

}  // namespace rm
