#pragma once
// A mesh builder: vertices, normals, polygonal faces with a normal at each corner, and one
// colour for the whole mesh. It is the visual the renderer draws and the pick tests.
#include <cstdint>
#include <vector>

#include "platform/rm/color.h"
#include "platform/rm/types.h"
#include "platform/rm/visual.h"

namespace rm {

// One corner of a face: indices into the mesh's vertices and normals.
struct MeshCorner {
  std::uint32_t vertex;
  std::uint32_t normal;
  friend bool operator==(const MeshCorner&, const MeshCorner&) = default;
};

// The mesh as the renderer and the pick read it: one entry per distinct (vertex, normal)
// corner, with unit normals, and the faces fanned into triangles of corner indices.
struct MeshData {
  std::vector<D3DVECTOR> positions;
  std::vector<D3DVECTOR> normals;
  std::vector<std::uint32_t> triangles;     // three corner indices per triangle
  std::vector<std::uint32_t> triangleFace;  // the face each triangle came from
  // Per triangle, across the edge opposite each corner: the triangle that has the same two
  // corners the other way round (a smooth neighbour), or -1.
  std::vector<std::int32_t> neighbours;
  D3DVECTOR boundsCentre{0, 0, 0};  // a sphere holding every position
  float boundsRadius = 0;
};

class MeshBuilder final : public Visual, public ColorChannels {
 public:
  MeshBuilder() : ColorChannels({1, 1, 1}) {}

  const MeshBuilder* AsMeshBuilder() const override { return this; }

  // Appends vertices, normals and faces. faceData holds, per face, its corner count n (3 or
  // more) and n vertex indices, or n (vertex, normal) pairs when normalCount is not 0; a single
  // 0 ends it. Indices count from the start of this call's arrays. Bad data changes nothing
  // and returns E_INVALIDARG.
  HRESULT AddFaces(std::uint32_t vertexCount, const D3DVECTOR* vertices, std::uint32_t normalCount,
                   const D3DVECTOR* normals, const std::uint32_t* faceData);
  // Replaces every normal with smooth vertex normals: the area-weighted sum of the normals of
  // the faces around each vertex. A face's front is the side from which its corners run
  // clockwise (left-handed space), so closed meshes get outward normals.
  HRESULT GenerateNormals();

  // Colours are interpolated in screen space, which is what Gouraud shading of small
  // untextured faces wants: perspective-correct interpolation is not implemented, so true
  // returns E_NOTIMPL and false succeeds.
  HRESULT SetPerspective(bool enabled);
  bool GetPerspective() const { return false; }

  // The colour as the renderer uses it, each channel in 0..1.
  LightColor GetMeshColor() const { return color; }

  std::uint32_t GetVertexCount() const { return static_cast<std::uint32_t>(vertices.size()); }
  std::uint32_t GetNormalCount() const { return static_cast<std::uint32_t>(normals.size()); }
  std::uint32_t GetFaceCount() const { return static_cast<std::uint32_t>(faceStarts.size()); }
  HRESULT GetVertex(std::uint32_t index, D3DVECTOR* out) const;
  HRESULT GetNormal(std::uint32_t index, D3DVECTOR* out) const;
  // The corners of one face, in their order.
  HRESULT GetFace(std::uint32_t index, std::vector<MeshCorner>* out) const;

  // The renderer's view of the mesh, rebuilt after a change.
  const MeshData& GetMeshData() const;

 private:
  ~MeshBuilder() override = default;

  std::uint32_t GetCornerCount() const { return static_cast<std::uint32_t>(corners.size()); }
  // One past the last corner of a face.
  std::uint32_t FaceEnd(std::uint32_t face) const {
    return face + 1 < GetFaceCount() ? faceStarts[face + 1] : GetCornerCount();
  }

  std::vector<D3DVECTOR> vertices;
  std::vector<D3DVECTOR> normals;
  std::vector<MeshCorner> corners;        // every face's corners, one face after the other
  std::vector<std::uint32_t> faceStarts;  // where each face's corners begin

  mutable MeshData meshData;
  mutable bool meshDataStale = true;
};

}  // namespace rm
