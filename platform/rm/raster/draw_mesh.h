#pragma once
// One draw record through the pipeline in two stages: the vertex stage once per record (cull by
// bounds, transform, light, project), then setup and raster once per screen band.
#include <cstdint>
#include <vector>

#include "platform/rm/draw_record.h"
#include "platform/rm/projection.h"
#include "platform/rm/raster/clip.h"
#include "platform/rm/raster/raster_target.h"
#include "platform/rm/raster/vertex_stage.h"

namespace rm {

// What the vertex stage leaves for the bands; reused from frame to frame, so a warm renderer
// allocates nothing.
struct MeshWork {
  std::vector<StageVertex> vertices;
  std::vector<std::uint8_t> front;  // per triangle, only when anti-aliasing: faces the camera
  // When anti-aliasing: the mesh is small enough on screen to be drawn sample by sample (see
  // sampled_pixels.h), and its samples outdo soft edges, so it has none.
  bool sampled = false;
  std::uint32_t planes = 0;       // the clip planes the mesh crosses, or ALL_OUTSIDE
  PixelRect bounds{0, 0, 0, 0};   // the viewport pixels it may touch
  PixelRect reached{0, 0, 0, 0};  // those whose samples it may cover (in bounds)
  float nearest = 0;              // its corners' largest depth; infinite when any is clipped
};

void PrepareMesh(const DrawRecord& record, const LightSet& lights, bool lit, bool antialias,
                 const Projection& projection, const ClipVolume& volume, const PixelRect& viewport,
                 MeshWork* work);

// With flat set every triangle takes the colour of its face's first corner.
void RasterMesh(const MeshData& mesh, const MeshWork& work, bool flat, const Projection& projection,
                const ClipVolume& volume, const RasterTarget& target);

// How triangle t of a prepared mesh is drawn: not at all (it faces away or lies outside one
// plane), directly (every corner on screen) or clipped first.
enum class TriangleKind : std::uint8_t { SKIPPED, ON_SCREEN, CLIPPED };
// softEdges gets the edges to smooth (see triangle_setup.h) of an ON_SCREEN triangle.
TriangleKind ClassifyTriangle(const MeshData& mesh, const MeshWork& work, std::size_t t,
                              bool antialias, std::uint32_t* softEdges);
void DrawMeshTriangle(const MeshData& mesh, const MeshWork& work, std::size_t t, TriangleKind kind,
                      std::uint32_t softEdges, bool flat, const Projection& projection,
                      const ClipVolume& volume, const RasterTarget& target);

// The planes a sphere (camera space) crosses; ALL_OUTSIDE when it lies wholly outside one.
constexpr std::uint32_t ALL_OUTSIDE = ~0u;
std::uint32_t PlanesCrossed(const ClipVolume& volume, const D3DVECTOR& centre, float radius);

}  // namespace rm
