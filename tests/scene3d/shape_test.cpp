/*
 * Builds shapes with each mesh builder and checks the mesh, name and placement they leave behind.
 * Mesh and Vertex read the geometry back through the mesh's own getters, and ExpectFacesOutward
 * uses them to check the winding of closed and open solids alike. Expected counts follow from
 * bands, rings and sides, so a change to the order or number of vertices shows up here. The later
 * tests cover state that outlives one build: faces pile up in the same mesh, and clones show the
 * prototype's mesh instead of their own.
 */
#include "scene3d/shape.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "scene3d/triple.h"

namespace {

const rm::MeshBuilder& Mesh(const C3dShape& shape) {
  return *shape.meshBuilder;
}

// EXPECT is used because ASSERT returns without a value and would not compile in a function that
// returns one. After a failed read the test goes on with whatever v holds, which starts as zero.
rm::D3DVECTOR Vertex(const rm::MeshBuilder& mesh, std::uint32_t i) {
  rm::D3DVECTOR v{};
  EXPECT_EQ(mesh.GetVertex(i, &v), S_OK);
  return v;
}

// Every face, read as (b - a) x (c - a) from its first corners, looks away from the centre: the
// corners run clockwise seen from outside.
void ExpectFacesOutward(const rm::MeshBuilder& mesh, C3dTriple centre) {
  for (std::uint32_t f = 0; f < mesh.GetFaceCount(); ++f) {
    std::vector<rm::MeshCorner> corners;
    // A failure here ends this helper alone; the calling test is marked failed but carries on.
    ASSERT_EQ(mesh.GetFace(f, &corners), S_OK);
    C3dTriple a = Vertex(mesh, corners[0].vertex), b = Vertex(mesh, corners[1].vertex),
              c = Vertex(mesh, corners[2].vertex);
    C3dTriple n = Cross(C3dTriple(b.x - a.x, b.y - a.y, b.z - a.z),
                        C3dTriple(c.x - a.x, c.y - a.y, c.z - a.z));
    // Any point in the face's plane gives the same product with n, so one corner is enough. The
    // sign is meaningful as long as the centre lies on the inner side of every face: a face in the
    // plane x = 0.5 round the origin gives 0.5 times n.x.
    C3dTriple out(a.x - centre.x, a.y - centre.y, a.z - centre.z);
    EXPECT_GT(n.x * out.x + n.y * out.y + n.z * out.z, 0) << "face " << f;
  }
}

TEST(C3dShape, NewShapeIsARootShowingItsOwnEmptyMesh) {
  C3dShape shape;
  EXPECT_EQ(shape.name, "3D Shape");
  ASSERT_TRUE(shape.frame);
  ASSERT_TRUE(shape.meshBuilder);
  EXPECT_EQ(shape.GetVisual(), shape.meshBuilder.Get());
  ASSERT_EQ(shape.frame->Visuals().size(), 1u);
  EXPECT_EQ(shape.frame->Visuals()[0].Get(), shape.meshBuilder.Get());
  EXPECT_EQ(shape.frame->ParentFrame(), nullptr);
  // The empty mesh is already on show, so a builder can add faces without setting the visual
  // again.
  EXPECT_EQ(Mesh(shape).GetFaceCount(), 0u);

  shape.SetVisual(shape.GetVisual());  // showing the visual already shown is safe
  EXPECT_EQ(shape.frame->Visuals().size(), 1u);
  shape.SetVisual(nullptr);
  EXPECT_EQ(shape.GetVisual(), nullptr);
  EXPECT_TRUE(shape.frame->Visuals().empty());
}

TEST(C3dShape, CuboidHasEightCornersAndSixOutwardFaces) {
  C3dShape shape;
  ASSERT_TRUE(shape.BuildCuboid(1, 2, 0.4));
  EXPECT_EQ(shape.name, "Cuboid");
  const rm::MeshBuilder& mesh = Mesh(shape);
  ASSERT_EQ(mesh.GetVertexCount(), 8u);
  EXPECT_EQ(mesh.GetFaceCount(), 6u);
  // The sizes are full extents centred on the origin, so 1, 2 and 0.4 put the corners at 0.5, 1
  // and 0.2 either side.
  for (std::uint32_t i = 0; i < 8; ++i) {
    rm::D3DVECTOR v = Vertex(mesh, i);
    EXPECT_EQ(std::abs(v.x), 0.5f);
    EXPECT_EQ(std::abs(v.y), 1.0f);
    EXPECT_EQ(std::abs(v.z), 0.2f);
  }
  ExpectFacesOutward(mesh, C3dTriple(0, 0, 0));
  // Explicit flat normals: every corner of a face carries that face's outward axis.
  for (std::uint32_t f = 0; f < 6; ++f) {
    std::vector<rm::MeshCorner> corners;
    mesh.GetFace(f, &corners);
    rm::D3DVECTOR n{};
    mesh.GetNormal(corners[0].normal, &n);
    // The first corner's normal is held against every corner position of the face. An outward unit
    // axis gives the half extent each time, such as 0.2 for a z face, while an inward one gives a
    // negative product.
    for (const rm::MeshCorner& c : corners) {
      rm::D3DVECTOR v = Vertex(mesh, c.vertex);
      EXPECT_GT(n.x * v.x + n.y * v.y + n.z * v.z, 0) << "face " << f;
    }
  }
}

TEST(C3dShape, SphereCountsFollowTheBandsWithThreeAtLeast) {
  struct Case {
    int bands;
    std::uint32_t vertices, faces;
  };
  // With b bands there are b rows of b faces, and b - 1 rings of b vertices plus two poles: 16
  // gives 15 * 16 + 2 = 242 vertices and 256 faces. Anything under 3 is built as 3, giving 2 * 3 +
  // 2 = 8 and 9.
  const Case cases[] = {{16, 242, 256}, {2, 8, 9}, {0, 8, 9}, {3, 8, 9}, {4, 14, 16}};
  for (const Case& c : cases) {
    C3dShape shape;
    ASSERT_TRUE(shape.BuildSphere(0.095, c.bands));
    SCOPED_TRACE(c.bands);
    EXPECT_EQ(shape.name, "Sphere");
    const rm::MeshBuilder& mesh = Mesh(shape);
    EXPECT_EQ(mesh.GetVertexCount(), c.vertices);
    EXPECT_EQ(mesh.GetFaceCount(), c.faces);
    // The poles are single vertices at the two ends of the list, with the rings between them.
    rm::D3DVECTOR top = Vertex(mesh, 0), bottom = Vertex(mesh, c.vertices - 1);
    EXPECT_EQ(top.y, 0.095f);
    EXPECT_EQ(bottom.y, -0.095f);
    ExpectFacesOutward(mesh, C3dTriple(0, 0, 0));
  }
}

TEST(C3dShape, SphereOfSixteenBandsHasTrianglesAtThePolesAndQuadsBetween) {
  C3dShape shape;
  shape.BuildSphere(1, 16);
  std::vector<std::uint32_t> cornerCounts;
  for (std::uint32_t f = 0; f < Mesh(shape).GetFaceCount(); ++f) {
    std::vector<rm::MeshCorner> corners;
    Mesh(shape).GetFace(f, &corners);
    cornerCounts.push_back(static_cast<std::uint32_t>(corners.size()));
  }
  // Face order matters here: one polar fan of 16 triangles, then 14 bands of 16 quads (224), then
  // the other fan.
  std::vector<std::uint32_t> expected(16, 3);
  expected.insert(expected.end(), 224, 4);
  expected.insert(expected.end(), 16, 3);
  EXPECT_EQ(cornerCounts, expected);
}

// Records each z the builder asks about, which shows both how often and in what order it calls
// back.
struct RadiusProbe {
  std::vector<double> asked;
};

// The radius differs at every z, so a ring built with another ring's radius would be noticed. The
// data pointer must be the RadiusProbe given to the builder.
double ProbeRadius(double z, void* data) {
  static_cast<RadiusProbe*>(data)->asked.push_back(z);
  return 1.0 + z;
}

TEST(C3dShape, SolidOfRevolutionMakesWholeBandsOnly) {
  struct Case {
    double zStart, zEnd, zStep;
    bool capStart, capEnd;
    int sides;
    bool built;
    std::uint32_t rings, sidesUsed;
  };
  // A step that is zero, negative or longer than the solid is refused. A step of 0.3 over a length
  // of 1 gives rings at 0, 0.3, 0.6 and 0.9, and the remaining 0.1 is dropped. Three sides are
  // raised to 8.
  const Case cases[] = {
      {0, 1, 2, true, true, 8, false, 0, 0},    {0, 1, 0, true, true, 8, false, 0, 0},
      {0, 1, -0.5, true, true, 8, false, 0, 0}, {0, 1, 0.3, false, false, 8, true, 4, 8},
      {0, 1, 0.3, true, false, 3, true, 4, 8},  {0, 1, 0.5, true, true, 12, true, 3, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.zStep << " sides " << c.sides);
    C3dShape shape;
    RadiusProbe probe;
    EXPECT_EQ(shape.BuildSolidOfRevolution(c.zStart, c.zEnd, c.zStep, c.capStart, c.capEnd,
                                           ProbeRadius, &probe, c.sides),
              c.built);
    const rm::MeshBuilder& mesh = Mesh(shape);
    if (!c.built) {
      EXPECT_EQ(shape.name, "3D Shape");
      EXPECT_EQ(mesh.GetFaceCount(), 0u);
      // The refusal comes before the first callback, so the caller's radius function is not run
      // for nothing.
      EXPECT_TRUE(probe.asked.empty());
      continue;
    }
    EXPECT_EQ(shape.name, "Solid of revolution");
    ASSERT_EQ(probe.asked.size(), c.rings);
    for (std::uint32_t i = 0; i < c.rings; ++i) EXPECT_NEAR(probe.asked[i], i * c.zStep, 1e-12);
    const std::uint32_t caps = (c.capStart ? 1 : 0) + (c.capEnd ? 1 : 0);
    const std::uint32_t wallVertices = c.rings * c.sidesUsed;
    // Each cap comes with the whole vertex list again.
    EXPECT_EQ(mesh.GetVertexCount(), wallVertices * (1 + caps));
    // Each gap between rings gives one face per side and each cap is a single polygon: 4 rings, 8
    // sides and one cap make 3 * 8 + 1 = 25.
    EXPECT_EQ(mesh.GetFaceCount(), (c.rings - 1) * c.sidesUsed + caps);
    // The last ring's radius is that of its z.
    rm::D3DVECTOR last = Vertex(mesh, wallVertices - c.sidesUsed);
    EXPECT_NEAR(std::hypot(last.x, last.y), 1.0 + (c.rings - 1) * c.zStep, 1e-5);
    ExpectFacesOutward(mesh, C3dTriple(0, 0, (c.rings - 1) * c.zStep / 2));
  }
}

TEST(C3dShape, TubeStandsOnItsFirstPointAndPointsToTheSecond) {
  C3dShape bar;
  // The mesh is built along its own z axis from 0 to the tube's length; position and orientation
  // then carry it into place. That is why the direction reads as +x while the ring vertices below
  // still differ in z.
  ASSERT_TRUE(bar.BuildTube(-0.7, 0, 0, 0.05, true, 0, 0, 0, 0.05, true, 8));
  EXPECT_EQ(bar.name, "Tube");
  rm::D3DVECTOR p{}, dir{}, up{};
  bar.GetPosition(p);
  EXPECT_FLOAT_EQ(p.x, -0.7f);
  EXPECT_EQ(p.y, 0.0f);
  EXPECT_EQ(p.z, 0.0f);
  bar.GetOrientation(dir, up);
  EXPECT_NEAR(dir.x, 1, 1e-6);
  EXPECT_NEAR(dir.y, 0, 1e-6);
  EXPECT_NEAR(dir.z, 0, 1e-6);
  const rm::MeshBuilder& mesh = Mesh(bar);
  EXPECT_EQ(mesh.GetFaceCount(), 8u + 2u);
  // With 8 sides, vertices 0 to 7 form the first ring and 8 to 15 the second.
  rm::D3DVECTOR ringStart = Vertex(mesh, 0), ringEnd = Vertex(mesh, 8);
  EXPECT_EQ(ringStart.z, 0.0f);
  EXPECT_NEAR(ringEnd.z, 0.7, 1e-6);
  EXPECT_NEAR(std::hypot(ringEnd.x, ringEnd.y), 0.05, 1e-7);
}

TEST(C3dShape, TubeKindsAndDegenerateTubes) {
  struct Case {
    double x2, r1, r2;
    int sides;
    bool built;
    const char* name;
    std::uint32_t vertices;  // without caps
  };
  // Equal radii make a tube and a single zero radius a cone, whose tip still takes a full ring of
  // vertices: 2 * 8 = 16. Two zero radii or two equal end points are refused.
  const Case cases[] = {
      {1, 0.1, 0.1, 3, true, "Tube", 16},   {1, 0.1, 0, 8, true, "Cone", 16},
      {1, 0, 0.2, 10, true, "Cone", 20},    {1, 0, 0, 8, false, "Sphere", 8},
      {0, 0.1, 0.1, 8, false, "Sphere", 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x2 << " " << c.r1 << " " << c.r2);
    C3dShape shape;
    // The sphere's 8 vertices, its name and the position set next are what a refused tube must
    // leave untouched.
    shape.BuildSphere(1, 3);
    shape.SetPosition(5, 6, 7);
    EXPECT_EQ(shape.BuildTube(0, 0, 0, c.r1, false, c.x2, 0, 0, c.r2, false, c.sides), c.built);
    EXPECT_EQ(shape.name, c.name);
    // A refused tube leaves the shape as it was; a built one adds its wall to the mesh.
    EXPECT_EQ(Mesh(shape).GetVertexCount(), c.built ? 8 + c.vertices : 8u);
    rm::D3DVECTOR p{};
    shape.GetPosition(p);
    EXPECT_EQ(p.x, c.built ? 0.0f : 5.0f);
  }
}

TEST(C3dShape, ResetShapeKeepsTheMeshButClearsPlacementAndChildren) {
  C3dShape shape;
  shape.BuildCuboid(1, 1, 1);
  C3dShape child;
  shape.AddChild(&child);
  shape.SetPosition(1, 2, 3);
  shape.SetDirection(1, 0, 0);
  shape.ResetShape();
  EXPECT_EQ(shape.name, "3D Shape");
  // The shape shows nothing now although its mesh still holds the cuboid's 6 faces.
  EXPECT_EQ(shape.GetVisual(), nullptr);
  EXPECT_TRUE(shape.frame->ChildFrames().empty());
  rm::D3DVECTOR p{}, dir{}, up{};
  shape.GetPosition(p);
  shape.GetOrientation(dir, up);
  EXPECT_EQ(p.x, 0.0f);
  EXPECT_EQ(dir.z, 1.0f);
  EXPECT_EQ(Mesh(shape).GetFaceCount(), 6u);
  shape.BuildCuboid(1, 1, 1);
  // Builders append: the 6 faces kept through the reset and 6 new ones.
  EXPECT_EQ(Mesh(shape).GetFaceCount(), 12u);
}

TEST(C3dShape, ClonesShareThePrototypeVisualAndCopyItsPlacement) {
  auto bar = std::make_unique<C3dShape>();
  bar->BuildTube(-0.7, 0, 0, 0.05, true, 0, 0, 0, 0.05, true, 8);
  // MakeClone hands back a raw pointer that the caller must delete, hence the unique_ptr.
  std::unique_ptr<C3dShape> clone(bar->MakeClone());
  std::unique_ptr<C3dShape> cloneOfClone(clone->MakeClone());
  EXPECT_EQ(clone->name, "Tube (Clone)");
  EXPECT_EQ(cloneOfClone->name, "Tube (Clone) (Clone)");
  EXPECT_EQ(clone->GetVisual(), bar->meshBuilder.Get());
  // A clone of a clone shows the first prototype's mesh directly, not the empty mesh of the clone
  // between them.
  EXPECT_EQ(cloneOfClone->GetVisual(), bar->meshBuilder.Get());
  EXPECT_NE(clone->meshBuilder.Get(), bar->meshBuilder.Get());
  EXPECT_EQ(clone->frame->ParentFrame(), nullptr);
  rm::D3DVECTOR p{}, dir{}, up{};
  clone->GetPosition(p);
  clone->GetOrientation(dir, up);
  EXPECT_FLOAT_EQ(p.x, -0.7f);
  EXPECT_NEAR(dir.x, 1, 1e-6);

  // The mesh stays with the clones when the prototype goes.
  bar.reset();
  ASSERT_NE(clone->GetVisual(), nullptr);
  EXPECT_EQ(clone->GetVisual()->AsMeshBuilder()->GetFaceCount(), 10u);
}

TEST(C3dShape, ColouringThePrototypeColoursAllItsClones) {
  C3dShape body;
  body.BuildCuboid(1, 2, 0.4);
  std::vector<std::unique_ptr<C3dShape>> clones;
  for (int i = 0; i < 28; ++i) clones.emplace_back(body.MakeClone());
  // The colour goes to the mesh the prototype owns, which all 28 clones show, so no clone has to
  // be touched.
  ASSERT_TRUE(body.SetColor(0.871, 0, 0));
  const rm::D3DCOLOR red = rm::D3DRMCreateColorRGB(0.871f, 0, 0);
  for (const auto& clone : clones) {
    EXPECT_EQ(clone->GetVisual()->AsMeshBuilder()->GetColor(), red);
    EXPECT_EQ(clone->name, "Cuboid (Clone)");
  }
  // A clone's own mesh is not what it shows.
  clones[0]->SetColor(0, 0, 1);
  EXPECT_EQ(clones[0]->GetVisual()->AsMeshBuilder()->GetColor(), red);
}

}  // namespace
