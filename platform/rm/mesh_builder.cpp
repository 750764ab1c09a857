/*
 * Stores a polygon mesh in flat arrays and derives from it the indexed triangles, neighbours and
 * bounding sphere that GetMeshData returns. A face is a run in corners that begins at its
 * faceStarts entry and ends where the next face begins, so faces and corners must be appended
 * together and in the same order. AddFaces and GenerateNormals change the arrays and set
 * meshDataStale; the next GetMeshData then rebuilds the derived data once and keeps it. Any new
 * code that changes vertices, normals or corners must set the flag too.
 */
#include "platform/rm/mesh_builder.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "platform/rm/color.h"
#include "platform/rm/matrix_math.h"

namespace rm {
namespace {

// The area-weighted normal of a polygon: the sum of the cross products of its fan, pointing
// to the side from which the corners run clockwise in left-handed space.
D3DVECTOR AreaNormal(const std::vector<D3DVECTOR>& vertices, const MeshCorner* corners,
                     std::uint32_t count) {
  // The fan starts at corner 0, and each cross product is twice its triangle's area long. The unit
  // square (0,0), (0,1), (1,1), (1,0) at z = 0 sums to (0, 0, -2).
  const D3DVECTOR a = vertices[corners[0].vertex];
  D3DVECTOR sum{0, 0, 0};
  for (std::uint32_t i = 1; i + 1 < count; ++i)
    sum = sum + Cross(vertices[corners[i].vertex] - a, vertices[corners[i + 1].vertex] - a);
  return sum;
}

// Checks face data against the counts of one AddFaces call; the number of faces, or -1.
std::int64_t CountFaces(std::uint32_t vertexCount, std::uint32_t normalCount,
                        const std::uint32_t* faceData) {
  const std::uint32_t stride = normalCount ? 2 : 1;
  std::int64_t faces = 0;
  // Only a 0 in the place of a corner count ends the data. Each pass consumes all n corners first,
  // so vertex index 0 inside a face is not taken for the end: {3, 0, 1, 2, 0} is one face.
  for (const std::uint32_t* p = faceData; *p != 0; ++faces) {
    const std::uint32_t n = *p++;
    if (n < 3) return -1;
    for (std::uint32_t i = 0; i < n; ++i, p += stride)
      if (p[0] >= vertexCount || (normalCount && p[1] >= normalCount)) return -1;
  }
  return faces;
}

}  // namespace

HRESULT MeshBuilder::AddFaces(std::uint32_t vertexCount, const D3DVECTOR* newVertices,
                              std::uint32_t normalCount, const D3DVECTOR* newNormals,
                              const std::uint32_t* faceData) {
  return OutOfMemoryAsResult([&]() -> HRESULT {
    if ((vertexCount && !newVertices) || (normalCount && !newNormals)) return E_POINTER;
    // The whole list is checked before the first append, so a bad index in the last face still
    // leaves the mesh as it was.
    if (faceData && CountFaces(vertexCount, normalCount, faceData) < 0) return E_INVALIDARG;

    // Indices in faceData are relative to this call. With 4 vertices already stored, its vertex 0
    // becomes vertex 4.
    const auto vertexBase = static_cast<std::uint32_t>(vertices.size());
    const auto normalBase = static_cast<std::uint32_t>(normals.size());
    vertices.insert(vertices.end(), newVertices, newVertices + vertexCount);
    normals.insert(normals.end(), newNormals, newNormals + normalCount);
    // A null faceData adds vertices and normals without faces.
    for (const std::uint32_t* p = faceData; p && *p != 0;) {
      const std::uint32_t n = *p++;
      const auto start = static_cast<std::uint32_t>(corners.size());
      faceStarts.push_back(start);
      for (std::uint32_t i = 0; i < n; ++i) {
        const std::uint32_t vertex = vertexBase + *p++;
        // Without given normals the 0 is a placeholder, replaced below once the face's corners are
        // all stored.
        const std::uint32_t normal = normalCount ? normalBase + *p++ : 0;
        corners.push_back({vertex, normal});
      }
      // A face given without normals is lit flat until normals are generated.
      if (!normalCount) {
        D3DVECTOR flat = AreaNormal(vertices, &corners[start], n);
        // A face without area keeps a zero normal, which is stored all the same so that its
        // corners have a valid index.
        Normalize(&flat);
        // The count before the push is the index the new normal will get, so this must come before
        // push_back.
        for (std::uint32_t i = 0; i < n; ++i) corners[start + i].normal = GetNormalCount();
        normals.push_back(flat);
      }
    }
    meshDataStale = true;
    return S_OK;
  });
}

HRESULT MeshBuilder::GenerateNormals() {
  return OutOfMemoryAsResult([&]() -> HRESULT {
    std::vector<D3DVECTOR> smooth(vertices.size(), D3DVECTOR{0, 0, 0});
    for (std::uint32_t f = 0; f < GetFaceCount(); ++f) {
      const std::uint32_t start = faceStarts[f];
      const std::uint32_t end = FaceEnd(f);
      // Left unnormalized on purpose of the sum: a face with twice the area pulls the shared
      // normal twice as hard.
      const D3DVECTOR normal = AreaNormal(vertices, &corners[start], end - start);
      for (std::uint32_t c = start; c < end; ++c) {
        D3DVECTOR& sum = smooth[corners[c].vertex];
        sum = sum + normal;
      }
    }
    // A vertex that no face uses, or whose faces cancel out, keeps a zero normal.
    for (D3DVECTOR& n : smooth) Normalize(&n);
    normals = std::move(smooth);
    // There is now exactly one normal per vertex, at the same index. The old normal indices refer
    // to the replaced array and must all be rewritten.
    for (MeshCorner& corner : corners) corner.normal = corner.vertex;
    meshDataStale = true;
    return S_OK;
  });
}

HRESULT MeshBuilder::SetPerspective(bool enabled) {
  return enabled ? E_NOTIMPL : S_OK;
}

HRESULT MeshBuilder::GetVertex(std::uint32_t index, D3DVECTOR* out) const {
  if (!out) return E_POINTER;
  if (index >= vertices.size()) return E_INVALIDARG;
  *out = vertices[index];
  return S_OK;
}

HRESULT MeshBuilder::GetNormal(std::uint32_t index, D3DVECTOR* out) const {
  if (!out) return E_POINTER;
  if (index >= normals.size()) return E_INVALIDARG;
  *out = normals[index];
  return S_OK;
}

HRESULT MeshBuilder::GetFace(std::uint32_t index, std::vector<MeshCorner>* out) const {
  return OutOfMemoryAsResult([&]() -> HRESULT {
    if (!out) return E_POINTER;
    if (index >= GetFaceCount()) return E_INVALIDARG;
    out->assign(corners.begin() + faceStarts[index], corners.begin() + FaceEnd(index));
    return S_OK;
  });
}

namespace {

// Stores each triangle's directed edges, then looks each one up reversed. Triangles (0, 1, 2) and
// (2, 1, 3) share edge 1-2 in opposite directions, so entry 0 becomes 1 and entry 5 becomes 0. If
// two triangles have the same directed edge, emplace keeps the first.
std::vector<std::int32_t> FindNeighbours(const std::vector<std::uint32_t>& triangles) {
  auto key = [](std::uint32_t from, std::uint32_t to) { return std::uint64_t{from} << 32 | to; };
  std::unordered_map<std::uint64_t, std::int32_t> edgeOf;
  const std::size_t count = triangles.size() / 3;
  for (std::size_t t = 0; t < count; ++t)
    for (std::size_t i = 0; i < 3; ++i)
      edgeOf.emplace(key(triangles[3 * t + (i + 1) % 3], triangles[3 * t + (i + 2) % 3]),
                     static_cast<std::int32_t>(t));
  std::vector<std::int32_t> neighbours(triangles.size(), -1);
  for (std::size_t t = 0; t < count; ++t)
    for (std::size_t i = 0; i < 3; ++i) {
      const auto found =
          edgeOf.find(key(triangles[3 * t + (i + 2) % 3], triangles[3 * t + (i + 1) % 3]));
      if (found != edgeOf.end()) neighbours[3 * t + i] = found->second;
    }
  return neighbours;
}

}  // namespace

// Rebuilds the cached mesh if it is stale, writing mutable members although the method is const.
// The returned reference is to that cache, so its contents change with the next rebuild.
const MeshData& MeshBuilder::GetMeshData() const {
  if (!meshDataStale) return meshData;
  MeshData data;
  // One renderer vertex per distinct (vertex, normal) pair.
  std::unordered_map<std::uint64_t, std::uint32_t> index;
  std::vector<std::uint32_t> remapped(corners.size());
  for (std::size_t c = 0; c < corners.size(); ++c) {
    const std::uint64_t key = std::uint64_t{corners[c].vertex} << 32 | corners[c].normal;
    // The current size is the index the new entry will have. Corners that share a vertex but not a
    // normal stay separate, so FindNeighbours finds no neighbour across such a crease.
    auto [slot, added] = index.try_emplace(key, static_cast<std::uint32_t>(data.positions.size()));
    if (added) {
      D3DVECTOR normal = normals[corners[c].normal];
      // Normals passed to AddFaces are stored as given and get unit length only here; those that
      // can't be scaled become zero.
      if (!Normalize(&normal)) normal = {0, 0, 0};
      data.positions.push_back(vertices[corners[c].vertex]);
      data.normals.push_back(normal);
    }
    remapped[c] = slot->second;
  }
  for (std::uint32_t f = 0; f < GetFaceCount(); ++f) {
    const std::uint32_t start = faceStarts[f];
    const std::uint32_t end = FaceEnd(f);
    // A face of n corners yields n - 2 triangles, all from its first corner: a quad gives (0, 1,
    // 2) and (0, 2, 3).
    for (std::uint32_t c = start + 1; c + 1 < end; ++c) {
      data.triangles.insert(data.triangles.end(), {remapped[start], remapped[c], remapped[c + 1]});
      data.triangleFace.push_back(f);
    }
  }
  data.neighbours = FindNeighbours(data.triangles);
  if (!data.positions.empty()) {
    D3DVECTOR low = data.positions[0], high = low;
    for (const D3DVECTOR& p : data.positions) {
      low = {std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
      high = {std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
    }
    // The centre is that of the bounding box and the radius reaches the farthest position, so the
    // sphere holds everything but need not be the smallest.
    data.boundsCentre = (low + high) * 0.5f;
    for (const D3DVECTOR& p : data.positions)
      data.boundsRadius = std::max(data.boundsRadius, Length(p - data.boundsCentre));
  }
  // The cache is replaced and the flag cleared only after the build is complete; an allocation
  // that throws earlier leaves both unchanged.
  meshData = std::move(data);
  meshDataStale = false;
  return meshData;
}

}  // namespace rm
