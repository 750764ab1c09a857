#include "platform/rm/raster/draw_mesh.h"

#include <algorithm>
#include <climits>
#include <limits>

#include "platform/rm/matrix_math.h"
#include "platform/rm/raster/sample_raster.h"
#include "platform/rm/raster/sampled_pixels.h"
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
  // The fan's own edges are shared, so clipped triangles keep hard edges.
  for (int i = 1; i + 1 < count; ++i)
    DrawTriangle(screen[0], screen[i], screen[i + 1], target, false, 0);
}

// Facing for the soft-edge choice: the fill rule's own area where the corners are on screen,
// else the side of the plane the camera is on.
bool FacesCamera(const StageVertex& a, const StageVertex& b, const StageVertex& c) {
  if ((a.outcode | b.outcode | c.outcode) == 0) return ScreenArea(a.screen, b.screen, c.screen) > 0;
  return Dot(Cross(b.view - a.view, c.view - a.view), a.view) < 0;
}

// Where the mesh can touch, in viewport pixels, the pixels whose samples it may cover, and its
// nearest depth; all of the viewport, and no depth behind which it hides, when any corner is
// clipped.
void Bounds(const std::vector<StageVertex>& vertices, const PixelRect& viewport, PixelRect* bounds,
            PixelRect* reached, float* nearest) {
  std::int32_t left = INT32_MAX, top = INT32_MAX, right = INT32_MIN, bottom = INT32_MIN;
  float most = 0;
  for (const StageVertex& v : vertices) {
    if (v.outcode != 0) {
      *bounds = *reached = viewport;
      *nearest = std::numeric_limits<float>::infinity();
      return;
    }
    left = std::min(left, v.screen.x), right = std::max(right, v.screen.x);
    top = std::min(top, v.screen.y), bottom = std::max(bottom, v.screen.y);
    most = std::max(most, v.screen.invZ);
  }
  *nearest = most;
  if (left > right) {
    *bounds = *reached = {0, 0, 0, 0};
    return;
  }
  // A sample reaches SAMPLE_REACH beyond a pixel centre.
  const std::int32_t margin = SAMPLE_REACH + SUBPIXEL_ONE;
  *bounds = {std::max(viewport.left, (left - margin) >> SUBPIXEL_BITS),
             std::max(viewport.top, (top - margin) >> SUBPIXEL_BITS),
             std::min(viewport.right, ((right + margin) >> SUBPIXEL_BITS) + 1),
             std::min(viewport.bottom, ((bottom + margin) >> SUBPIXEL_BITS) + 1)};
  *reached =
      Intersect(*bounds, {FirstCentreFrom(left - SAMPLE_REACH), FirstCentreFrom(top - SAMPLE_REACH),
                          LastCentreUpTo(right + SAMPLE_REACH) + 1,
                          LastCentreUpTo(bottom + SAMPLE_REACH) + 1});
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

void PrepareMesh(const DrawRecord& record, const LightSet& lights, bool lit, bool antialias,
                 const Projection& projection, const ClipVolume& volume, const PixelRect& viewport,
                 MeshWork* work) {
  const MeshData& mesh = *record.mesh;
  work->planes = ALL_OUTSIDE;
  work->sampled = false;
  if (mesh.triangles.empty()) return;
  // The bounding sphere in camera space, a little larger for rounding.
  const D3DRMMATRIX4D& m = record.modelToView;
  const float stretch = std::max({Length(Row(m, 0)), Length(Row(m, 1)), Length(Row(m, 2))});
  const float radius = mesh.boundsRadius * stretch * 1.001f + 1e-5f;
  const std::uint32_t planes = PlanesCrossed(volume, TransformPoint(mesh.boundsCentre, m), radius);
  if (planes == ALL_OUTSIDE) return;
  ProcessVertices(record, lights, lit, projection, volume, planes, &work->vertices);
  Bounds(work->vertices, viewport, &work->bounds, &work->reached, &work->nearest);
  if (work->bounds.left >= work->bounds.right || work->bounds.top >= work->bounds.bottom) return;
  work->planes = planes;
  if (!antialias) return;
  work->sampled = IsSampledMesh(Intersect(work->reached, viewport), viewport);
  const StageVertex* v = work->vertices.data();
  const std::size_t count = mesh.triangles.size() / 3;
  work->front.resize(count);
  for (std::size_t t = 0; t < count; ++t) {
    const std::uint32_t* corner = &mesh.triangles[3 * t];
    work->front[t] = FacesCamera(v[corner[0]], v[corner[1]], v[corner[2]]);
  }
}

TriangleKind ClassifyTriangle(const MeshData& mesh, const MeshWork& work, std::size_t t,
                              bool antialias, std::uint32_t* softEdges) {
  *softEdges = 0;
  // A mesh that crosses no plane has every corner inside: its corners need not be read here.
  if (work.planes != 0) {
    const std::uint32_t* index = &mesh.triangles[3 * t];
    const StageVertex* v = work.vertices.data();
    const std::uint32_t ao = v[index[0]].outcode, bo = v[index[1]].outcode,
                        co = v[index[2]].outcode;
    if ((ao | bo | co) != 0)
      return (ao & bo & co) == 0 ? TriangleKind::CLIPPED : TriangleKind::SKIPPED;
  }
  if (!antialias) return TriangleKind::ON_SCREEN;
  if (!work.front[t]) return TriangleKind::SKIPPED;  // the fill rule's own cull, already known
  if (work.sampled) return TriangleKind::ON_SCREEN;
  for (int i = 0; i < 3; ++i) {
    const std::int32_t n = mesh.neighbours[3 * t + i];
    if (n < 0 || !work.front[n]) *softEdges |= 1u << i;
  }
  return TriangleKind::ON_SCREEN;
}

namespace {

// A small mesh whose every pixel in the band already holds something nearer than all of it, at
// the centre and at every sample where sampled, cannot show: the pips of a domino lying face
// down, inside its body. The box reaches as far as the mesh's soft edges do.
constexpr std::int64_t HIDDEN_TEST_PIXELS = 64 * 64;
bool HiddenInBand(const MeshWork& work, const RasterTarget& target) {
  const float nearest = work.nearest * NEAREST_MARGIN;
  const PixelRect box = Intersect(work.bounds, target.clip);
  if (IsEmpty(box) ||
      std::int64_t{box.right - box.left} * (box.bottom - box.top) > HIDDEN_TEST_PIXELS)
    return false;
  for (std::int32_t y = box.top; y < box.bottom; ++y) {
    const float* depth = target.depth + std::size_t(y) * target.depthStride;
    for (std::int32_t x = box.left; x < box.right; ++x)
      if (!(nearest < depth[x])) return false;  // also when nearest is infinite
    if (target.sampled == nullptr) continue;
    const auto [first, end] = target.sampled->Row(y, box.left, box.right - 1);
    for (const SampledPixel* pixel = first; pixel != end; ++pixel)
      if (!(nearest < pixel->least)) return false;
  }
  return true;
}

// DrawMeshTriangle's body, for the mesh loop to inline.
[[gnu::always_inline]] inline void DrawOne(const MeshData& mesh, const MeshWork& work,
                                           std::size_t t, TriangleKind kind,
                                           std::uint32_t softEdges, bool flat,
                                           const Projection& projection, const ClipVolume& volume,
                                           const RasterTarget& target) {
  const std::uint32_t* index = &mesh.triangles[3 * t];
  const StageVertex& a = work.vertices[index[0]];
  const StageVertex& b = work.vertices[index[1]];
  const StageVertex& c = work.vertices[index[2]];
  if (kind == TriangleKind::ON_SCREEN) {
    // A small mesh's small triangle draws its centres with its samples.
    if (target.sampled &&
        DrawIntoSamples(a.screen, b.screen, c.screen, flat, target.meshSampled, target))
      return;
    TriangleSetup setup;
    if (SetUpTriangle(a.screen, b.screen, c.screen, target, flat, softEdges, &setup))
      RasterizeTriangle(setup, target);
  } else if (kind == TriangleKind::CLIPPED) {
    DrawClipped(a, b, c, a.outcode | b.outcode | c.outcode, flat, projection, volume, target);
  }
}

}  // namespace

void DrawMeshTriangle(const MeshData& mesh, const MeshWork& work, std::size_t t, TriangleKind kind,
                      std::uint32_t softEdges, bool flat, const Projection& projection,
                      const ClipVolume& volume, const RasterTarget& target) {
  DrawOne(mesh, work, t, kind, softEdges, flat, projection, volume, target);
}

void RasterMesh(const MeshData& mesh, const MeshWork& work, bool flat, const Projection& projection,
                const ClipVolume& volume, const RasterTarget& target) {
  if (work.planes == ALL_OUTSIDE || work.bounds.bottom <= target.clip.top ||
      work.bounds.top >= target.clip.bottom || work.bounds.right <= target.clip.left ||
      work.bounds.left >= target.clip.right || HiddenInBand(work, target))
    return;
  const std::size_t count = mesh.triangles.size() / 3;
  for (std::size_t t = 0; t < count; ++t) {
    std::uint32_t soft;
    const TriangleKind kind = ClassifyTriangle(mesh, work, t, target.antialias, &soft);
    if (kind != TriangleKind::SKIPPED)
      DrawOne(mesh, work, t, kind, soft, flat, projection, volume, target);
  }
}

}  // namespace rm
