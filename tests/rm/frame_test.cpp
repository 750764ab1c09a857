// The frame tree: reference frames, transforms, continuing rotations, data and lifetimes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "platform/rm/rm.h"

namespace {

using rm::D3DVECTOR;
using rm::Ref;

constexpr float PI = 3.14159265f;

// Rx(a) of the layer above: carries y to (0, cos a, sin a).
rm::D3DRMMATRIX4D RotationX(float a) {
  return {{{1, 0, 0, 0},
           {0, std::cos(a), std::sin(a), 0},
           {0, -std::sin(a), std::cos(a), 0},
           {0, 0, 0, 1}}};
}
// Vectors are rows multiplied from the left, so each matrix row is where that axis goes: x to (cos
// a, 0, -sin a) and z to (sin a, 0, cos a). A quarter turn carries x to -z and z to x.
rm::D3DRMMATRIX4D RotationY(float a) {
  return {{{std::cos(a), 0, -std::sin(a), 0},
           {0, 1, 0, 0},
           {std::sin(a), 0, std::cos(a), 0},
           {0, 0, 0, 1}}};
}

// A tolerance of 0 demands equal values, which some callers use to show that a component was not
// recomputed.
void ExpectNear(D3DVECTOR actual, D3DVECTOR expected, float tolerance = 1e-5f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

D3DVECTOR WorldPosition(rm::Frame* frame) {
  D3DVECTOR p{};
  EXPECT_EQ(frame->GetPosition(nullptr, &p), S_OK);
  return p;
}

// A visual that reports its deletion, to watch lifetimes.
class TrackedVisual final : public rm::Visual {
 public:
  // The creator starts with one reference and must Release it. The flag has to outlive the visual,
  // so tests declare it before the frames that hold the visual.
  explicit TrackedVisual(bool* deleted) : deleted(deleted) {}

 private:
  // Private, so a test cannot delete the visual directly and has to go through Release.
  ~TrackedVisual() override { *deleted = true; }
  bool* deleted;
};

class FrameTest : public ::testing::Test {
 protected:
  FrameTest() {
    rm::Direct3DRMCreate(engine.Out());
    engine->CreateFrame(nullptr, root.Out());
  }
  // A null parent makes a separate root. The check is an EXPECT because ASSERT cannot be used in a
  // function that returns a value.
  Ref<rm::Frame> Make(rm::Frame* parent) {
    Ref<rm::Frame> f;
    EXPECT_EQ(engine->CreateFrame(parent, f.Out()), S_OK);
    return f;
  }

  // Declared before the root so that the root's reference is released first, members being
  // destroyed in reverse order.
  Ref<rm::Engine> engine;
  Ref<rm::Frame> root;
};

TEST_F(FrameTest, EngineAnswersItsOwnInterfaceOnly) {
  Ref<rm::Engine> again;
  EXPECT_EQ(engine->QueryInterface(rm::IID_IDirect3DRM, again.Out()), S_OK);
  EXPECT_EQ(again.Get(), engine.Get());
  rm::GUID other = rm::IID_IDirect3DRM;
  // One flipped bit in the last byte gives the closest possible wrong id, so a comparison that
  // stops early would be caught.
  other.data4[7] ^= 1;
  EXPECT_EQ(engine->QueryInterface(other, again.Out()), E_NOINTERFACE);
  // The Ref held the engine before this call, so the null shows that a failed query clears its
  // output.
  EXPECT_EQ(again.Get(), nullptr);
}

TEST_F(FrameTest, PositionRelativeToParentReadsBackBitExactly) {
  Ref<rm::Frame> parent = Make(root.Get());
  // With the parent turned and moved, a detour through world coordinates would round the values.
  // They come back exactly when a position given relative to the parent is stored as it is.
  parent->AddTransform(rm::D3DRMCOMBINE_REPLACE, RotationY(0.7f));
  parent->SetPosition(root.Get(), 0.3f, -12.2f, 19.0f);
  Ref<rm::Frame> child = Make(parent.Get());
  const D3DVECTOR values[] = {
      {0.1f, 0.2f, 0.3f}, {-0.28f, 0.77f, -0.17f}, {1e-7f, -3e5f, 19.0f}, {-0.35f, 0, -0.19f}};
  for (const D3DVECTOR& v : values) {
    child->SetPosition(parent.Get(), v.x, v.y, v.z);
    D3DVECTOR back{};
    ASSERT_EQ(child->GetPosition(parent.Get(), &back), S_OK);
    // Comparing bytes is stricter than ==, which would accept -0 for 0.
    EXPECT_EQ(std::memcmp(&back, &v, sizeof v), 0) << v.x << " " << v.y << " " << v.z;
  }
}

TEST_F(FrameTest, PositionRelativeToAnotherFrameLandsInItsCoordinates) {
  Ref<rm::Frame> other = Make(root.Get());
  other->AddTransform(rm::D3DRMCOMBINE_REPLACE, RotationY(PI / 2));  // its x axis is world -z
  other->SetPosition(nullptr, 5, 0, 0);
  Ref<rm::Frame> parent = Make(root.Get());
  parent->SetPosition(nullptr, 0, 1, 0);
  Ref<rm::Frame> child = Make(parent.Get());
  // Two units along the other frame's x axis, which is world -z, from (5, 0, 0) give (5, 0, -2).
  // Seen from the parent at (0, 1, 0) that is (5, -1, -2).
  child->SetPosition(other.Get(), 2, 0, 0);
  ExpectNear(WorldPosition(child.Get()), {5, 0, -2});
  D3DVECTOR p{};
  child->GetPosition(parent.Get(), &p);
  ExpectNear(p, {5, -1, -2});
  child->GetPosition(other.Get(), &p);
  ExpectNear(p, {2, 0, 0});
}

TEST_F(FrameTest, NullReferenceMeansWorldCoordinates) {
  Ref<rm::Frame> parent = Make(root.Get());
  parent->SetPosition(nullptr, 10, 20, 30);
  Ref<rm::Frame> child = Make(parent.Get());
  // World (1, 2, 3) less the parent's (10, 20, 30) leaves the local (-9, -18, -27).
  child->SetPosition(nullptr, 1, 2, 3);
  D3DVECTOR p{};
  child->GetPosition(parent.Get(), &p);
  ExpectNear(p, {-9, -18, -27});
}

TEST_F(FrameTest, ReparentingKeepsTheLocalTransform) {
  Ref<rm::Frame> first = Make(root.Get()), second = Make(root.Get());
  first->SetPosition(nullptr, 10, 0, 0);
  second->SetPosition(nullptr, 0, 5, 0);
  Ref<rm::Frame> child = Make(first.Get());
  child->SetPosition(first.Get(), 1, 2, 3);
  // Adding a child that already has a parent moves it: the first frame loses it without a
  // DeleteChild. Its local (1, 2, 3) stays, so its world position becomes (0, 5, 0) + (1, 2, 3) =
  // (1, 7, 3).
  ASSERT_EQ(second->AddChild(child.Get()), S_OK);
  Ref<rm::Frame> parent;
  child->GetParent(parent.Out());
  EXPECT_EQ(parent.Get(), second.Get());
  D3DVECTOR p{};
  child->GetPosition(second.Get(), &p);
  EXPECT_EQ(p.x, 1.0f);
  EXPECT_EQ(p.y, 2.0f);
  EXPECT_EQ(p.z, 3.0f);
  ExpectNear(WorldPosition(child.Get()), {1, 7, 3});
  Ref<rm::FrameArray> children;
  first->GetChildren(children.Out());
  EXPECT_EQ(children->GetSize(), 0u);
}

TEST_F(FrameTest, TreeRefusesCyclesAndUnknownChildren) {
  Ref<rm::Frame> a = Make(root.Get());
  Ref<rm::Frame> b = Make(a.Get());
  // The root is an ancestor of b, so taking it as a child would close a loop; a frame under itself
  // is the shortest such loop.
  EXPECT_EQ(b->AddChild(root.Get()), E_INVALIDARG);
  EXPECT_EQ(b->AddChild(b.Get()), E_INVALIDARG);
  // b is the root's grandchild, and only a direct child can be deleted.
  EXPECT_EQ(root->DeleteChild(b.Get()), E_INVALIDARG);
  EXPECT_EQ(root->AddChild(nullptr), E_POINTER);
  Ref<rm::Frame> scene;
  b->GetScene(scene.Out());
  EXPECT_EQ(scene.Get(), root.Get());
  EXPECT_EQ(a->DeleteChild(b.Get()), S_OK);
  // Starts out holding the root, so the null below must come from GetParent and not from an empty
  // Ref.
  Ref<rm::Frame> parent(root.Get());
  b->GetParent(parent.Out());
  EXPECT_EQ(parent.Get(), nullptr);
}

struct CombineCase {
  rm::D3DRMCOMBINETYPE combine;
  D3DVECTOR position;   // after the turn, in parent coordinates
  D3DVECTOR direction;  // the frame's z axis afterwards
};

class AddTransformTest : public FrameTest, public ::testing::WithParamInterface<CombineCase> {};

// A frame at (1, 2, 3), turned a quarter about its y axis beforehand, gets another quarter
// turn about y.
TEST_P(AddTransformTest, CombinesAsNamed) {
  const CombineCase& c = GetParam();
  Ref<rm::Frame> parent = Make(root.Get());
  // The offset of 100 would show up in the result if the turn were made about the world's origin
  // instead of the parent's.
  parent->SetPosition(nullptr, 100, 0, 0);
  Ref<rm::Frame> f = Make(parent.Get());
  f->AddTransform(rm::D3DRMCOMBINE_REPLACE, RotationY(PI / 2));
  f->SetPosition(parent.Get(), 1, 2, 3);
  ASSERT_EQ(f->AddTransform(c.combine, RotationY(PI / 2)), S_OK);
  D3DVECTOR p{}, dir{}, up{};
  f->GetPosition(parent.Get(), &p);
  f->GetOrientation(parent.Get(), &dir, &up);
  ExpectNear(p, c.position);
  ExpectNear(dir, c.direction);
  ExpectNear(up, {0, 1, 0});
}

// REPLACE drops the old position and leaves one quarter turn, z to x. BEFORE turns the frame in
// its own coordinates, so the position stays and two quarters carry z to -z. AFTER turns the
// finished frame about the parent's origin: x' = z = 3 and z' = -x = -1, hence (3, 2, -1).
INSTANTIATE_TEST_SUITE_P(
    Combine, AddTransformTest,
    ::testing::Values(CombineCase{rm::D3DRMCOMBINE_REPLACE, {0, 0, 0}, {1, 0, 0}},
                      CombineCase{rm::D3DRMCOMBINE_BEFORE, {1, 2, 3}, {0, 0, -1}},
                      CombineCase{rm::D3DRMCOMBINE_AFTER, {3, 2, -1}, {0, 0, -1}}));

// The turn has no translation of its own, so the product copies the old position row times exactly
// 1, and rounding has nothing to change.
TEST_F(FrameTest, TurnBeforeKeepsThePositionBitExactly) {
  Ref<rm::Frame> f = Make(root.Get());
  f->SetPosition(root.Get(), 0.1f, -0.7f, 19.0f);
  f->AddTransform(rm::D3DRMCOMBINE_BEFORE, RotationX(0.3f));
  D3DVECTOR p{};
  f->GetPosition(root.Get(), &p);
  EXPECT_EQ(p.x, 0.1f);
  EXPECT_EQ(p.y, -0.7f);
  EXPECT_EQ(p.z, 19.0f);
}

TEST_F(FrameTest, AddTransformRefusesWhatIsNotAnAffineTransform) {
  Ref<rm::Frame> f = Make(root.Get());
  rm::D3DRMMATRIX4D projective = RotationX(0.1f);
  // In an affine matrix the last column is 0, 0, 0, 1; a 1 in the third row would make w depend on
  // z.
  projective[2][3] = 1;
  EXPECT_EQ(f->AddTransform(rm::D3DRMCOMBINE_REPLACE, projective), E_INVALIDARG);
  EXPECT_EQ(f->AddTransform(static_cast<rm::D3DRMCOMBINETYPE>(3), RotationX(0.1f)), E_INVALIDARG);
  rm::D3DRMMATRIX4D local{};
  f->GetTransform(&local);
  // The refused turns would have left cos 0.1, about 0.995, here; 1 shows the frame kept its
  // identity transform.
  EXPECT_EQ(local[1][1], 1.0f);
}

TEST_F(FrameTest, OrientationRoundTripsThroughAnyReference) {
  Ref<rm::Frame> ref = Make(root.Get());
  ref->AddTransform(rm::D3DRMCOMBINE_REPLACE, RotationX(0.4f));
  Ref<rm::Frame> f = Make(root.Get());
  // Neither vector has unit length, so both are normalised: (0, 0.5, 1) has length 1.118 and
  // becomes (0, 0.447, 0.894). They are already perpendicular, as 0.5 * 0.8 - 1 * 0.4 = 0.
  ASSERT_EQ(f->SetOrientation(ref.Get(), 0, 0.5f, 1, 0, 0.8f, -0.4f), S_OK);
  D3DVECTOR dir{}, up{};
  f->GetOrientation(ref.Get(), &dir, &up);
  ExpectNear(dir, {0, 0.4472136f, 0.8944272f});
  ExpectNear(up, {0, 0.8944272f, -0.4472136f});
  // Parallel direction and up vectors leave the third axis undefined.
  EXPECT_EQ(f->SetOrientation(nullptr, 0, 1, 0, 0, 2, 0), E_INVALIDARG);
}

TEST_F(FrameTest, ContinuingRotationAdvancesWithMoveOnTheFrameAndItsDescendants) {
  Ref<rm::Frame> parent = Make(root.Get());
  Ref<rm::Frame> spinner = Make(parent.Get());
  spinner->SetPosition(parent.Get(), 3, 0, 0);
  Ref<rm::Frame> still = Make(parent.Get());
  // The axis length of 2 must not scale the speed: two moves of 1 at 0.25 add up to 0.5, not 1.
  ASSERT_EQ(spinner->SetRotation(parent.Get(), 2, 0, 0, 0.25f), S_OK);  // about x
  parent->Move(1);
  parent->Move(1);
  D3DVECTOR dir{}, up{}, p{};
  spinner->GetOrientation(parent.Get(), &dir, &up);
  ExpectNear(up, {0, std::cos(0.5f), std::sin(0.5f)});
  spinner->GetPosition(parent.Get(), &p);
  ExpectNear(p, {3, 0, 0}, 0);
  still->GetOrientation(parent.Get(), &dir, &up);
  ExpectNear(up, {0, 1, 0}, 0);

  // An angle of zero stops the rotation but keeps the orientation reached so far.
  spinner->SetRotation(parent.Get(), 0, 1, 0, 0);
  parent->Move(5);
  spinner->GetOrientation(parent.Get(), &dir, &up);
  ExpectNear(up, {0, std::cos(0.5f), std::sin(0.5f)});
}

TEST_F(FrameTest, RotationAxisIsTakenInTheReferenceFrame) {
  Ref<rm::Frame> ref = Make(root.Get());
  ref->AddTransform(rm::D3DRMCOMBINE_REPLACE, RotationY(PI / 2));  // ref's z is world x
  Ref<rm::Frame> f = Make(root.Get());
  // The reference's z axis is world x. Taken as the frame's own z instead, the same turn would
  // leave up in the xy plane.
  f->SetRotation(ref.Get(), 0, 0, 1, PI / 2);
  f->Move(1);
  D3DVECTOR dir{}, up{};
  f->GetOrientation(nullptr, &dir, &up);
  ExpectNear(up, {0, 0, 1});  // a quarter about world x carries y to z
}

TEST_F(FrameTest, LongRotationStaysRigid) {
  Ref<rm::Frame> f = Make(root.Get());
  f->SetRotation(root.Get(), 1, 1, 0, 0.04f);
  // 40000 steps of 0.04 make 1600 radians, about 255 turns. Rounding errors from that many
  // products would add up to a visible skew or scale unless they are corrected on the way.
  for (int i = 0; i < 40000; ++i) f->Move(1);
  rm::D3DRMMATRIX4D m{};
  f->GetTransform(&m);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      const float dot = m[i][0] * m[j][0] + m[i][1] * m[j][1] + m[i][2] * m[j][2];
      EXPECT_NEAR(dot, i == j ? 1.0f : 0.0f, 1e-5f);
    }
}

TEST_F(FrameTest, KeepsOneApplicationWordPerObject) {
  Ref<rm::Frame> f = Make(nullptr);
  EXPECT_EQ(f->GetAppData(), 0u);
  // Bit 60 is set on top of a real pointer, so a word cut to 32 bits would not compare equal. This
  // needs a 64-bit uintptr_t.
  const auto word = reinterpret_cast<std::uintptr_t>(this) | (std::uintptr_t{1} << 60);
  f->SetAppData(word);
  EXPECT_EQ(f->GetAppData(), word);
  EXPECT_EQ(root->GetAppData(), 0u);
}

TEST_F(FrameTest, VisualLivesWhileAnyFrameShowsIt) {
  bool deleted = false;
  auto* visual = new TrackedVisual(&deleted);
  Ref<rm::Frame> a = Make(nullptr), b = Make(nullptr);
  a->AddVisual(visual);
  b->AddVisual(visual);
  // The creator's reference goes, and the two left belong to the frames.
  EXPECT_EQ(visual->Release(), 2u);
  a->DeleteVisual(visual);
  EXPECT_FALSE(deleted);
  // Dropping the last reference to b destroys the frame, which in turn releases the visual; a gave
  // up its own reference above.
  b = nullptr;
  EXPECT_TRUE(deleted);
}

TEST_F(FrameTest, ParentKeepsItsChildAlive) {
  bool deleted = false;
  auto* visual = new TrackedVisual(&deleted);
  Ref<rm::Frame> parent = Make(nullptr);
  {
    Ref<rm::Frame> child = Make(parent.Get());
    child->AddVisual(visual);
    // From here on the visual hangs on the child alone, so its deletion reveals when the child
    // dies.
    visual->Release();
    EXPECT_EQ(child->AddRef(), 3u);  // the test twice and the parent
    child->Release();
  }
  EXPECT_FALSE(deleted);
  parent = nullptr;
  EXPECT_TRUE(deleted);
}

TEST_F(FrameTest, ChildOutlivingItsParentBecomesARoot) {
  Ref<rm::Frame> parent = Make(nullptr);
  Ref<rm::Frame> child = Make(parent.Get());
  // The child does not keep its parent alive: this destroys the parent, which must clear the
  // child's link to it, or GetParent would follow a dangling pointer.
  parent = nullptr;
  Ref<rm::Frame> up(child.Get());
  child->GetParent(up.Out());
  EXPECT_EQ(up.Get(), nullptr);
}

}  // namespace
