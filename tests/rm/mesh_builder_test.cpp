// Mesh builder: face layout, counts, generated normals and the renderer's triangles.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/rm/rm_testing.h"

namespace {

using rm::D3DVECTOR;
using rm::MeshCorner;
using rm::Ref;

// Feeds small shapes to a mesh builder and compares what it stores, and what it hands the
// renderer, with counts and vectors worked out by hand. A mesh starts empty, AddFaces appends
// vertices, normals and a face list, and GetMeshData gives the triangles made from them. A face
// list holds, per face, a corner count and then the corners, and ends with a 0. A corner is a
// vertex index alone when the call passes no normals, otherwise a vertex and normal index pair.
class MeshBuilderTest : public ::testing::Test {
 protected:
  MeshBuilderTest() { rm::Direct3DRMCreate(engine.Out()); }
  Ref<rm::MeshBuilder> Empty() {
    Ref<rm::MeshBuilder> mesh;
    engine->CreateMeshBuilder(mesh.Out());
    return mesh;
  }
  Ref<rm::Engine> engine;
};

TEST_F(MeshBuilderTest, BoxKeepsItsFacesAsGiven) {
  Ref<rm::MeshBuilder> box = rm_testing::MakeBox(engine.Get(), {0.5f, 1, 0.2f}, {1, 1, 1});
  EXPECT_EQ(box->GetVertexCount(), 8u);
  EXPECT_EQ(box->GetNormalCount(), 6u);
  EXPECT_EQ(box->GetFaceCount(), 6u);
  std::vector<MeshCorner> face;
  ASSERT_EQ(box->GetFace(1, &face), S_OK);
  // Corners are {vertex, normal} pairs. All four share normal 0, which keeps the face flat
  // although its vertices also serve other faces.
  EXPECT_EQ(face, (std::vector<MeshCorner>{{3, 0}, {7, 0}, {6, 0}, {2, 0}}));
  D3DVECTOR v{};
  box->GetVertex(6, &v);
  EXPECT_EQ(v.x, 0.5f);
  EXPECT_EQ(v.y, 1.0f);
  EXPECT_EQ(v.z, 0.2f);
  EXPECT_EQ(box->GetFace(6, &face), E_INVALIDARG);
  // Six quads: 24 distinct corners, 12 triangles.
  const rm::MeshData& data = box->GetMeshData();
  EXPECT_EQ(data.positions.size(), 24u);
  EXPECT_EQ(data.triangles.size(), 36u);
  // Triangles keep the order of their faces, two per quad, so the last of the 12 belongs to the
  // last face.
  EXPECT_EQ(data.triangleFace[11], 5u);
}

TEST_F(MeshBuilderTest, SphereGetsOutwardNormals) {
  Ref<rm::MeshBuilder> sphere = rm_testing::MakeSphere(engine.Get(), 0.095f, 16, {1, 1, 1});
  // The counts fit 15 rings of 16 vertices plus two poles (242) and 16 bands of 16 faces (256).
  EXPECT_EQ(sphere->GetVertexCount(), 242u);
  EXPECT_EQ(sphere->GetFaceCount(), 256u);
  ASSERT_EQ(sphere->GetNormalCount(), 242u);
  for (std::uint32_t i = 0; i < 242; ++i) {
    D3DVECTOR p{}, n{};
    sphere->GetVertex(i, &p);
    sphere->GetNormal(i, &n);
    // Dividing by the radius leaves the cosine between the normal and the direction from the
    // centre; 0.99 allows about 8 degrees.
    const float outward = (p.x * n.x + p.y * n.y + p.z * n.z) / 0.095f;
    EXPECT_GT(outward, 0.99f) << "vertex " << i;
    EXPECT_NEAR(n.x * n.x + n.y * n.y + n.z * n.z, 1.0f, 1e-5f);
  }
}

TEST_F(MeshBuilderTest, GeneratedNormalsOfABoxPointOutOfItsCorners) {
  const D3DVECTOR vertices[8] = {{-1, -1, -1}, {-1, -1, 1}, {1, -1, 1}, {1, -1, -1},
                                 {-1, 1, -1},  {-1, 1, 1},  {1, 1, 1},  {1, 1, -1}};
  const std::uint32_t faces[] = {4, 0, 3, 2, 1, 4, 3, 7, 6, 2, 4, 4, 5, 6, 7, 4,
                                 0, 1, 5, 4, 4, 0, 4, 7, 3, 4, 2, 6, 5, 1, 0};
  Ref<rm::MeshBuilder> mesh = Empty();
  ASSERT_EQ(mesh->AddFaces(8, vertices, 0, nullptr, faces), S_OK);
  mesh->GenerateNormals();
  for (std::uint32_t i = 0; i < 8; ++i) {
    D3DVECTOR n{};
    mesh->GetNormal(i, &n);
    // Three perpendicular faces meet at each corner and must count equally, so vertex 6 at (1, 1,
    // 1) gets about 0.577 on each axis. Adding up one unit normal per triangle would tilt the
    // result, as a quad's diagonal corners lie in two of its triangles.
    const float k = 1 / std::sqrt(3.0f);
    EXPECT_NEAR(n.x, vertices[i].x * k, 1e-5f);
    EXPECT_NEAR(n.y, vertices[i].y * k, 1e-5f);
    EXPECT_NEAR(n.z, vertices[i].z * k, 1e-5f);
  }
}

TEST_F(MeshBuilderTest, FacesWithoutNormalsAreLitFlatUntilNormalsAreGenerated) {
  const D3DVECTOR vertices[3] = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}};  // clockwise from -z
  const std::uint32_t faces[] = {3, 0, 1, 2, 0};
  Ref<rm::MeshBuilder> mesh = Empty();
  mesh->AddFaces(3, vertices, 0, nullptr, faces);
  const rm::MeshData& data = mesh->GetMeshData();
  ASSERT_EQ(data.normals.size(), 3u);
  // The winding gives the normal: (0, 1, 0) x (1, 0, 0) = (0, 0, -1), towards the side from which
  // the corners run clockwise.
  EXPECT_EQ(data.normals[0].z, -1.0f);
}

TEST_F(MeshBuilderTest, SecondCallCountsIndicesFromItsOwnArrays) {
  const D3DVECTOR vertices[3] = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}};
  const D3DVECTOR normals[1] = {{0, 0, -1}};
  const std::uint32_t faces[] = {3, 0, 0, 1, 0, 2, 0, 0};
  Ref<rm::MeshBuilder> mesh = Empty();
  mesh->AddFaces(3, vertices, 1, normals, faces);
  // The arrays repeat the first call's, yet nothing is merged: the mesh already has 3 vertices and
  // 1 normal, so pair {0, 0} becomes {3, 1}.
  mesh->AddFaces(3, vertices, 1, normals, faces);
  std::vector<MeshCorner> face;
  mesh->GetFace(1, &face);
  EXPECT_EQ(face, (std::vector<MeshCorner>{{3, 1}, {4, 1}, {5, 1}}));
}

TEST_F(MeshBuilderTest, PolygonsAreFannedIntoTriangles) {
  const D3DVECTOR vertices[5] = {{0, 0, 0}, {0, 1, 0}, {1, 1.5f, 0}, {2, 1, 0}, {2, 0, 0}};
  const std::uint32_t faces[] = {5, 0, 1, 2, 3, 4, 0};
  Ref<rm::MeshBuilder> mesh = Empty();
  mesh->AddFaces(5, vertices, 0, nullptr, faces);
  // Every triangle starts at the polygon's first corner, so n corners give n - 2 triangles, here 3
  // from 5.
  EXPECT_EQ(mesh->GetMeshData().triangles, (std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3, 0, 3, 4}));
}

struct BadFaces {
  const char* fault;
  std::vector<std::uint32_t> faces;
};

class BadFaceDataTest : public MeshBuilderTest, public ::testing::WithParamInterface<BadFaces> {};

TEST_P(BadFaceDataTest, IsRefusedAndChangesNothing) {
  const D3DVECTOR vertices[3] = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}};
  const D3DVECTOR normals[1] = {{0, 0, -1}};
  Ref<rm::MeshBuilder> mesh = Empty();
  // The list's length tells its form: the vertex-only cases have at most 5 entries, the one with
  // normal pairs has 8. A longer vertex-only case would be read as pairs.
  const bool withNormals = GetParam().faces.size() > 5;
  EXPECT_EQ(mesh->AddFaces(3, vertices, withNormals ? 1 : 0, normals, GetParam().faces.data()),
            E_INVALIDARG);
  // The vertices passed were valid, so a zero count shows that they are not kept when the face
  // list is refused.
  EXPECT_EQ(mesh->GetVertexCount(), 0u);
  EXPECT_EQ(mesh->GetFaceCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Faults, BadFaceDataTest,
                         ::testing::Values(BadFaces{"vertex past the end", {3, 0, 1, 3, 0}},
                                           BadFaces{"two corners", {2, 0, 1, 0}},
                                           BadFaces{"normal past the end",
                                                    {3, 0, 0, 1, 1, 2, 0, 0}}));

TEST_F(MeshBuilderTest, ColourIsKeptInRange) {
  Ref<rm::MeshBuilder> mesh = Empty();
  // Components are clamped to 0..1 before scaling: 2 gives FF and -1 gives 00. Half is 127.5,
  // which rounds up to 80 hex.
  mesh->SetColorRGB(2, -1, 0.5f);
  EXPECT_EQ(mesh->GetColor(), 0xFFFF0080u);
  EXPECT_EQ(rm::D3DRMCreateColorRGB(0, 0.5f, 0.5f), 0xFF008080u);
}

}  // namespace
