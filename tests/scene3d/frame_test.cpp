/*
 * Checks C3dFrame, the wrapper round an engine frame, and the single C3dEngine that supplies those
 * frames. The tests create wrappers as roots or under a parent, then move, turn, attach and detach
 * them and read the result back from the engine. A wrapper has no engine frame until Create, and
 * an operation that returns nothing reports through lastResult. Wrapper and engine frame have
 * separate lifetimes, tied by the frame's app data.
 */
#include "scene3d/frame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>

#include "scene3d/engine.h"

namespace {

// A null reference asks the engine for world coordinates, unlike the wrapper's own calls, where
// null means the parent.
rm::D3DVECTOR WorldPosition(C3dFrame& frame) {
  rm::D3DVECTOR p{};
  EXPECT_EQ(frame.frame->GetPosition(nullptr, &p), S_OK);
  return p;
}

// A tolerance of 0 asks for exact equality.
void ExpectVector(const rm::D3DVECTOR& v, float x, float y, float z, float tolerance = 1e-6f) {
  EXPECT_NEAR(v.x, x, tolerance);
  EXPECT_NEAR(v.y, y, tolerance);
  EXPECT_NEAR(v.z, z, tolerance);
}

TEST(C3dEngine, IsOneEngineWithAnEngineObject) {
  EXPECT_EQ(&C3dEngine::Get(), &C3dEngine::Get());
  EXPECT_TRUE(C3dEngine::Get().rm);
  rm::Frame* made = nullptr;
  ASSERT_TRUE(C3dEngine::Get().CreateFrame(nullptr, &made));
  ASSERT_NE(made, nullptr);
  // CreateFrame hands over a reference through a raw pointer, so the test has to give it back.
  made->Release();
}

TEST(C3dFrame, StartsWithoutEngineFrameAndOperationsWithoutOneFail) {
  C3dFrame f;
  EXPECT_EQ(f.name, "3D Frame");
  EXPECT_FALSE(f.frame);
  EXPECT_EQ(f.GetVisual(), nullptr);
  f.SetPosition(1, 2, 3);
  EXPECT_EQ(f.lastResult, E_POINTER);
  C3dFrame child;
  ASSERT_TRUE(child.Create(nullptr));
  // The child is sound; it is the missing engine frame of the would-be parent that makes this
  // fail.
  EXPECT_FALSE(f.AddChild(&child));
  EXPECT_FALSE(child.HasAncestor(&f));
}

TEST(C3dFrame, CreateNullMakesARootPlacedInWorldCoordinates) {
  C3dFrame f;
  ASSERT_TRUE(f.Create(nullptr));
  EXPECT_EQ(f.lastResult, S_OK);
  rm::Ref<rm::Frame> parent;
  f.frame->GetParent(parent.Out());
  EXPECT_FALSE(parent);
  f.SetPosition(1, 2, 3);
  ExpectVector(WorldPosition(f), 1, 2, 3, 0);
}

// The child is first under a frame at (10, 0, 0), then under one at (0, 20, 0). The same call with
// (1, 2, 3) gives (11, 2, 3) and later (1, 22, 3), so the parent is looked up at each call and not
// remembered from Create.
TEST(C3dFrame, NullReferenceMeansTheParentAtTheMomentOfTheCall) {
  C3dFrame first, second, child;
  ASSERT_TRUE(first.Create(nullptr));
  ASSERT_TRUE(second.Create(nullptr));
  first.SetPosition(10, 0, 0);
  second.SetPosition(0, 20, 0);
  ASSERT_TRUE(child.Create(&first));

  child.SetPosition(1, 2, 3);
  ExpectVector(WorldPosition(child), 11, 2, 3);

  // Adding the child to a second parent is enough to move it; there is no removal from the first.
  ASSERT_TRUE(second.AddChild(&child));
  child.SetPosition(1, 2, 3);
  ExpectVector(WorldPosition(child), 1, 22, 3);
  // Read back relative to the parent exactly as set.
  C3dTriple read;
  child.GetPosition(read);
  EXPECT_EQ(read.x, 1.0f);
  EXPECT_EQ(read.y, 2.0f);
  EXPECT_EQ(read.z, 3.0f);

  // A given reference is used as it is.
  child.SetPosition(0, 0, 0, &first);
  // The child still belongs to the second frame, yet it lands on the first one's origin.
  ExpectVector(WorldPosition(child), 10, 0, 0);
  rm::D3DVECTOR relativeToFirst{};
  child.GetPosition(relativeToFirst, &first);
  ExpectVector(relativeToFirst, 0, 0, 0);
}

// Up is normally the y axis made perpendicular to the direction. A direction along y leaves
// nothing of it, so the x axis is used, for +y and -y alike. The lengths 5, 2, 3 and 4 show that
// the direction read back has length 1.
TEST(C3dFrame, SetDirectionAlongYGetsUpAlongX) {
  struct Case {
    double dx, dy, dz;
    float ex, ey, ez, ux, uy, uz;
  };
  const Case cases[] = {
      {0, 5, 0, 0, 1, 0, 1, 0, 0},
      {0, -2, 0, 0, -1, 0, 1, 0, 0},
      {0, 0, 3, 0, 0, 1, 0, 1, 0},
      {4, 0, 0, 1, 0, 0, 0, 1, 0},
  };
  for (const Case& c : cases) {
    C3dFrame f;
    ASSERT_TRUE(f.Create(nullptr));
    f.SetDirection(c.dx, c.dy, c.dz);
    EXPECT_EQ(f.lastResult, S_OK);
    rm::D3DVECTOR dir{}, up{};
    f.GetOrientation(dir, up);
    SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy << "," << c.dz);
    ExpectVector(dir, c.ex, c.ey, c.ez);
    ExpectVector(up, c.ux, c.uy, c.uz);
  }
}

// A frame is not its own ancestor, and a null ancestor gives false even for a frame whose chain
// ends at a root.
TEST(C3dFrame, HasAncestorClimbsToTheRootButNotToItself) {
  C3dFrame scene, domino, other, pip;
  ASSERT_TRUE(scene.Create(nullptr));
  ASSERT_TRUE(domino.Create(&scene));
  ASSERT_TRUE(other.Create(&scene));
  ASSERT_TRUE(pip.Create(&domino));
  struct Case {
    C3dFrame* frame;
    C3dFrame* ancestor;
    bool expected;
  };
  const Case cases[] = {
      {&pip, &domino, true},   {&pip, &scene, true},    {&pip, &other, false},
      {&pip, &pip, false},     {&pip, nullptr, false},  {&scene, &pip, false},
      {&domino, &scene, true}, {&scene, &scene, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.frame->HasAncestor(c.ancestor), c.expected)
        << (c.frame == &pip ? "pip" : "frame") << " / " << (c.ancestor ? c.ancestor->name : "null");
  }
}

TEST(C3dFrame, AppDataHoldsTheWrapperUntilItIsDestroyed) {
  C3dFrame parent;
  ASSERT_TRUE(parent.Create(nullptr));
  auto wrapper = std::make_unique<C3dFrame>();
  ASSERT_TRUE(wrapper->Create(&parent));
  rm::Ref<rm::Frame> engineFrame(wrapper->frame.Get());
  // The app data is the way back from an engine frame to its wrapper, so it must be the wrapper's
  // address.
  EXPECT_EQ(engineFrame->GetAppData(), reinterpret_cast<std::uintptr_t>(wrapper.get()));

  // A second Create leaves the first frame untied from the wrapper.
  ASSERT_TRUE(wrapper->Create(&parent));
  EXPECT_EQ(engineFrame->GetAppData(), 0u);
  rm::Ref<rm::Frame> second(wrapper->frame.Get());
  EXPECT_NE(second.Get(), engineFrame.Get());

  // Destroying the wrapper has to clear the app data, since the engine frame may live on and would
  // otherwise point to freed memory.
  wrapper.reset();
  EXPECT_EQ(second->GetAppData(), 0u);
  // Still held by its parent.
  EXPECT_EQ(second->ParentFrame(), parent.frame.Get());
}

TEST(C3dFrame, ChildrenAreAddedAndRemoved) {
  C3dFrame parent;
  ASSERT_TRUE(parent.Create(nullptr));
  // Removing from a frame without children counts as success.
  parent.RemoveAllChildren();
  EXPECT_EQ(parent.lastResult, S_OK);
  EXPECT_TRUE(parent.frame->ChildFrames().empty());

  C3dFrame a, b, c;
  for (C3dFrame* f : {&a, &b, &c}) {
    ASSERT_TRUE(f->Create(nullptr));
    EXPECT_TRUE(parent.AddChild(f));
  }
  EXPECT_TRUE(parent.RemoveChild(&b));
  // The second removal fails because b is no longer a child, and a and c stay attached.
  EXPECT_FALSE(parent.RemoveChild(&b));
  EXPECT_EQ(parent.frame->ChildFrames().size(), 2u);
  parent.RemoveAllChildren();
  EXPECT_TRUE(parent.frame->ChildFrames().empty());
  EXPECT_FALSE(a.HasAncestor(&parent));
}

TEST(C3dFrame, AddTransformReplacesOrTurnsInOwnCoordinates) {
  C3dFrame parent, f;
  ASSERT_TRUE(parent.Create(nullptr));
  ASSERT_TRUE(f.Create(&parent));
  f.SetPosition(2, 3, 19);

  C3dMatrix halfTurn;
  halfTurn.Rotate(0, 180, 0);
  // With 1 the turn is made in the frame's own coordinates, so the place is kept. Made in the
  // parent's coordinates, the half turn would carry (2, 3, 19) to (-2, 3, -19).
  f.AddTransform(halfTurn, 1);
  rm::D3DVECTOR p{}, dir{}, up{};
  f.GetPosition(p);
  ExpectVector(p, 2, 3, 19, 1e-5f);
  f.GetOrientation(dir, up);
  ExpectVector(dir, 0, 0, -1, 1e-5f);
  ExpectVector(up, 0, 1, 0, 1e-5f);

  // With 0 the matrix replaces the old transform, place included, so the identity puts the frame
  // back at the origin.
  f.AddTransform(C3dMatrix(), 0);
  f.GetPosition(p);
  ExpectVector(p, 0, 0, 0, 0);
  f.GetOrientation(dir, up);
  ExpectVector(dir, 0, 0, 1, 0);
}

TEST(C3dFrame, TransformAndWorldPointsFollowTheParents) {
  // The parent stands at (10, 0, 0) a quarter turn about z: its x axis along the world's y.
  C3dMatrix quarter;
  quarter.Rotate(0, 0, 90);
  C3dFrame parent, f, bare;
  ASSERT_TRUE(parent.Create(nullptr) && f.Create(&parent));
  parent.AddTransform(quarter, 0);
  // Set after the transform, because replacing that would wipe out the position.
  parent.SetPosition(10, 0, 0);
  f.SetPosition(1, 2, 3);

  C3dMatrix m;
  parent.GetTransform(m);
  EXPECT_EQ(parent.lastResult, S_OK);
  // Points are row vectors, so row 0 is where the x axis goes, here (0, 1, 0), and row 3 holds the
  // position.
  EXPECT_NEAR(m.m[0][1], 1, 1e-6);
  EXPECT_NEAR(m.m[1][0], -1, 1e-6);
  EXPECT_EQ(m.m[3][0], 10.0);
  f.GetTransform(m);
  EXPECT_EQ(m.m[0][0], 1.0);
  // The transform is relative to the parent: the child's own y of 2, with nothing of the parent's
  // place or turn in it.
  EXPECT_EQ(m.m[3][1], 2.0);

  // (0.5, 0, -1) of the child is (1.5, 2, 2) in the parent, turned and moved in the world.
  C3dTriple world(0, 0, 0);
  f.LocalToWorld(C3dTriple(0.5, 0, -1), world);
  // The quarter turn takes (x, y) to (-y, x), so (1.5, 2, 2) becomes (-2, 1.5, 2), and adding the
  // parent's 10 to x gives (8, 1.5, 2).
  ExpectVector(world, 8, 1.5f, 2, 1e-5f);
  // Without an engine frame nothing is read.
  bare.LocalToWorld(C3dTriple(1, 1, 1), world);
  EXPECT_EQ(bare.lastResult, E_POINTER);
  ExpectVector(world, 8, 1.5f, 2, 1e-5f);
}

TEST(C3dFrame, ContinuingRotationTurnsAtEveryMove) {
  C3dFrame f;
  ASSERT_TRUE(f.Create(nullptr));
  f.SetRotation(0, 1, 0, 0.5);
  f.frame->Move(1.0f);
  rm::D3DVECTOR dir{}, up{};
  f.GetOrientation(dir, up);
  // The size of the turn is checked and not its sense, hence the absolute value: 0.5 radians for
  // one unit of Move.
  EXPECT_NEAR(std::abs(dir.x), std::sin(0.5), 1e-5);
  EXPECT_NEAR(dir.z, std::cos(0.5), 1e-5);
}

}  // namespace
