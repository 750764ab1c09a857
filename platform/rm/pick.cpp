#include "platform/rm/pick.h"

#include <algorithm>
#include <cmath>

#include "platform/rm/matrix_math.h"

namespace rm {
namespace {

// The ray p = t * ray from the camera against triangle (a, b, c); t is then the camera-space
// z of the hit. Only the side the renderer draws counts: corners clockwise as seen from the
// camera.
bool HitFront(const D3DVECTOR& ray, const D3DVECTOR& a, const D3DVECTOR& b, const D3DVECTOR& c,
              float* t) {
  const D3DVECTOR e1 = b - a, e2 = c - a;
  const D3DVECTOR p = Cross(ray, e2);
  const float det = Dot(e1, p);
  if (!(det > 0)) return false;   // back face, or edge-on
  const D3DVECTOR s = a * -1.0f;  // from a to the camera
  const float u = Dot(s, p);
  if (u < 0 || u > det) return false;
  const D3DVECTOR q = Cross(s, e1);
  const float v = Dot(ray, q);
  if (v < 0 || u + v > det) return false;
  *t = Dot(e2, q) / det;
  return true;
}

// Whether the ray passes within radius of centre (camera space).
bool NearRay(const D3DVECTOR& ray, const D3DVECTOR& centre, float radius) {
  const float along = Dot(centre, ray) / Dot(ray, ray);
  const D3DVECTOR off = centre - ray * along;
  return Dot(off, off) <= radius * radius;
}

std::vector<Ref<Frame>> PathFromRoot(Frame* frame) {
  std::vector<Ref<Frame>> path;
  for (; frame; frame = frame->ParentFrame()) path.emplace_back(frame);
  std::reverse(path.begin(), path.end());
  return path;
}

}  // namespace

std::vector<PickHit> PickRecords(const std::vector<DrawRecord>& records,
                                 const Projection& projection, const D3DVECTOR& ray,
                                 const D3DRMMATRIX4D& viewToWorld) {
  std::vector<PickHit> hits;
  std::vector<D3DVECTOR> view;
  for (const DrawRecord& record : records) {
    const MeshData& mesh = *record.mesh;
    const D3DRMMATRIX4D& m = record.modelToView;
    const float stretch = std::max({Length(Row(m, 0)), Length(Row(m, 1)), Length(Row(m, 2))});
    if (mesh.triangles.empty() || !NearRay(ray, TransformPoint(mesh.boundsCentre, m),
                                           mesh.boundsRadius * stretch * 1.001f + 1e-5f))
      continue;
    view.resize(mesh.positions.size());
    for (std::size_t i = 0; i < view.size(); ++i) view[i] = TransformPoint(mesh.positions[i], m);
    float nearest = INFINITY;
    std::uint32_t face = 0;
    for (std::size_t i = 0; i < mesh.triangles.size(); i += 3) {
      float t;
      if (HitFront(ray, view[mesh.triangles[i]], view[mesh.triangles[i + 1]],
                   view[mesh.triangles[i + 2]], &t) &&
          t >= projection.front && t <= projection.back && t < nearest) {
        nearest = t;
        face = mesh.triangleFace[i / 3];
      }
    }
    if (nearest == INFINITY) continue;
    const D3DRMPICKDESC desc{face, 0, TransformPoint(ray * nearest, viewToWorld), nearest};
    hits.push_back({Ref<Visual>(record.visual), PathFromRoot(record.frame), desc});
  }
  std::stable_sort(hits.begin(), hits.end(), [](const PickHit& a, const PickHit& b) {
    return a.desc.distance < b.desc.distance;
  });
  return hits;
}

}  // namespace rm
