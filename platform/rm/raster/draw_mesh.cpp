#include "platform/rm/raster/draw_mesh.h"

#include <algorithm>

#include "platform/rm/matrix_math.h"
#include "platform/rm/raster/triangle_raster.h"

namespace rm {
namespace {

ClipVertex ToClip(const StageVertex& v) {
  return {v.view, v.screen.red, v.screen.green, v.screen.blue};
}

ScreenVertex Project(const ClipVertex& v, const Projection& projection) {
  const float invZ = 1.0f / v.position.z;
  return {projection.ScreenX(v.position, invZ),
          projection.ScreenY(v.position, invZ),
          invZ,
          v.red,
          v.green,
          v.blue};
}

// A triangle that crosses planes of the volume: clipped in camera space, then drawn as a fan.
void DrawClipped(const StageVertex& a, const StageVertex& b, const StageVertex& c,
                 std::uint32_t planes, bool flat, const Projection& projection,
                 const ClipVolume& volume, const RasterTarget& target) {
  ClipVertex polygon[MAX_CLIPPED_CORNERS] = {ToClip(a), ToClip(b), ToClip(c)};
  if (flat)
    for (int i = 1; i < 3; ++i)
      polygon[i] = {polygon[i].position, a.screen.red, a.screen.green, a.screen.blue};
  const int count = ClipPolygon(volume, planes, polygon, 3);
  if (count < 3) return;
  ScreenVertex screen[MAX_CLIPPED_CORNERS];
  for (int i = 0; i < count; ++i) screen[i] = Project(polygon[i], projection);
  for (int i = 1; i + 1 < count; ++i) DrawTriangle(screen[0], screen[i], screen[i + 1], target);
}

}  // namespace

std::uint32_t PlanesCrossed(const ClipVolume& volume, const D3DVECTOR& centre, float radius) {
  std::uint32_t crossed = 0;
  for (int i = 0; i < CLIP_PLANE_COUNT; ++i) {
    const float d = volume.planes[i].Distance(centre);
    if (d < -radius) return ALL_OUTSIDE;
    if (d < radius) crossed |= 1u << i;
  }
  return crossed;
}

void DrawMesh(const DrawRecord& record, const LightSet& lights, bool lit, bool flat,
              const Projection& projection, const ClipVolume& volume, const RasterTarget& target,
              DrawScratch* scratch) {
  const MeshData& mesh = *record.mesh;
  if (mesh.triangles.empty()) return;
  // The bounding sphere in camera space, a little larger for rounding.
  const D3DRMMATRIX4D& m = record.modelToView;
  const float stretch = std::max({Length(Row(m, 0)), Length(Row(m, 1)), Length(Row(m, 2))});
  const float radius = mesh.boundsRadius * stretch * 1.001f + 1e-5f;
  const std::uint32_t planes = PlanesCrossed(volume, TransformPoint(mesh.boundsCentre, m), radius);
  if (planes == ALL_OUTSIDE) return;

  ProcessVertices(record, lights, lit, projection, volume, planes, &scratch->vertices);
  const StageVertex* v = scratch->vertices.data();
  const std::uint32_t* index = mesh.triangles.data();
  const std::uint32_t* end = index + mesh.triangles.size();
  TriangleSetup setup;
  for (; index != end; index += 3) {
    const StageVertex& a = v[index[0]];
    const StageVertex& b = v[index[1]];
    const StageVertex& c = v[index[2]];
    const std::uint32_t outside = a.outcode | b.outcode | c.outcode;
    if (outside == 0) {
      if (SetUpTriangle(a.screen, b.screen, c.screen, target.clip, flat, &setup))
        RasterizeTriangle(setup, target);
    } else if ((a.outcode & b.outcode & c.outcode) == 0) {
      DrawClipped(a, b, c, outside, flat, projection, volume, target);
    }
  }
}

}  // namespace rm
