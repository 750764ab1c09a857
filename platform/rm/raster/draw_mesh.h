#pragma once
// One draw record through the whole pipeline: cull by bounds, vertex stage, clip, setup,
// raster.
#include <vector>

#include "platform/rm/draw_record.h"
#include "platform/rm/projection.h"
#include "platform/rm/raster/clip.h"
#include "platform/rm/raster/raster_target.h"
#include "platform/rm/raster/vertex_stage.h"

namespace rm {

// Buffers reused from one draw to the next, so a frame allocates nothing once warm.
struct DrawScratch {
  std::vector<StageVertex> vertices;
};

// With flat set every triangle takes the colour of its face's first corner; without lit
// the mesh colour.
void DrawMesh(const DrawRecord& record, const LightSet& lights, bool lit, bool flat,
              const Projection& projection, const ClipVolume& volume, const RasterTarget& target,
              DrawScratch* scratch);

// The planes a sphere (camera space) crosses; ALL_OUTSIDE when it lies wholly outside one.
constexpr std::uint32_t ALL_OUTSIDE = ~0u;
std::uint32_t PlanesCrossed(const ClipVolume& volume, const D3DVECTOR& centre, float radius);

}  // namespace rm
