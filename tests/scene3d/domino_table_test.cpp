/*
 * Checks the 3D table that CDominoTable builds: scene, light, camera, prototypes, colours, placed
 * dominoes, rebuilding and teardown. The fixture starts each of its tests with set 1 and
 * background 1 already built, and its callback records the scenes handed out to be shown. Results
 * are read back from frames, lights and mesh builders rather than from a drawn picture. Pips and
 * bars are found as clones below a domino, by the names the prototypes give them.
 */
#include "scene3d/domino_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scene3d/domino_colors.h"
#include "tests/scene3d/table_testing.h"

namespace {

// The parts are narrowed to float before packing, as the engine's colour function takes them, so
// the result can be compared for equality with a mesh's colour.
rm::D3DCOLOR Packed(const TableColor& c) {
  return rm::D3DRMCreateColorRGB(static_cast<float>(c.red), static_cast<float>(c.green),
                                 static_cast<float>(c.blue));
}

class DominoTableTest : public testing::Test {
 protected:
  void SetUp() override {
    // The build takes the set by reference and may correct it, so a variable is needed here and
    // not a literal.
    int set = 1;
    table.BuildTableScene(set, 1);
  }
  C3dShape* Domino(int n) { return table.Domino(n); }

  // Declared before the table, whose callback writes to it: members are destroyed in reverse
  // order, so the list outlives the table.
  std::vector<C3dScene*> shown;
  CDominoTable table{[this](C3dScene* s) { shown.push_back(s); }};
};

TEST_F(DominoTableTest, BuildMakesTheLitSceneWithItsCameraAndShowsIt) {
  C3dScene* scene = table.GetScene();
  ASSERT_NE(scene, nullptr);
  // One call only: a first build has no old scene to withdraw, so no null comes before it.
  EXPECT_EQ(shown, (std::vector<C3dScene*>{scene}));
  // The table's own value; a scene that has just been created has 0.5.
  EXPECT_EQ(scene->ambientLight.light->GetLightColor().red, 0.7f);

  C3dDirLight* light = table.TableLight();
  ASSERT_NE(light, nullptr);
  EXPECT_TRUE(light->HasAncestor(scene));
  EXPECT_EQ(light->light->GetType(), rm::D3DRMLIGHT_DIRECTIONAL);
  EXPECT_EQ(light->light->GetLightColor().blue, 0.9f);
  rm::D3DVECTOR p = PositionOf(light), dir{}, up{};
  EXPECT_EQ(p.z, 5.0f);
  light->GetOrientation(dir, up);
  EXPECT_EQ(dir.z, 1.0f);
  // Ambient light and table light only: no domino is in the scene yet.
  EXPECT_EQ(scene->frame->ChildFrames().size(), 2u);

  EXPECT_FLOAT_EQ(scene->cameraPosition.y, -12.2f);
  EXPECT_EQ(scene->cameraPosition.z, -10.0f);
  EXPECT_EQ(scene->cameraDirection.y, 0.5f);
  // The up vector is the part of the y axis that is perpendicular to the direction (0, 0.5, 1).
  // The dot product is 0.5 and the squared length 1.25, so 0.4 of the direction is taken off: (0,
  // 1, 0) - (0, 0.2, 0.4) = (0, 0.8, -0.4). It is not scaled to length 1.
  EXPECT_NEAR(scene->cameraUp.y, 0.8, 1e-6);
  EXPECT_NEAR(scene->cameraUp.z, -0.4, 1e-6);
}

TEST_F(DominoTableTest, PrototypesAreOwnedBySceneAndDominoesShowTheBody) {
  C3dScene* scene = table.GetScene();
  // The scene owns the prototypes and deletes them when it goes; the order in the list is body,
  // bar, pip.
  ASSERT_EQ(scene->ownedFrames.GetCount(), 3u);
  C3dShape* body = table.GetShape(CDominoTable::BODY_PROTOTYPE);
  C3dShape* bar = table.GetShape(CDominoTable::BAR_PROTOTYPE);
  C3dShape* pip = table.GetShape(CDominoTable::PIP_PROTOTYPE);
  EXPECT_EQ(scene->ownedFrames.GetAt(0), body);
  EXPECT_EQ(scene->ownedFrames.GetAt(1), bar);
  EXPECT_EQ(scene->ownedFrames.GetAt(2), pip);
  EXPECT_EQ(body->name, "Cuboid");
  EXPECT_EQ(bar->name, "Tube");
  EXPECT_EQ(pip->name, "Sphere");
  // With no parent frame a prototype is not part of the scene; it is there to be cloned.
  for (C3dShape* prototype : {body, bar, pip}) EXPECT_EQ(prototype->frame->ParentFrame(), nullptr);
  // The dominoes are numbers 1 to 28; 0 and 32 give null rather than a shape.
  EXPECT_EQ(table.GetShape(0), nullptr);
  EXPECT_EQ(table.GetShape(32), nullptr);
  for (int n = 1; n <= 28; ++n) {
    ASSERT_NE(Domino(n), nullptr);
    EXPECT_EQ(Domino(n)->name, "Cuboid (Clone)");
    // A domino shares the body prototype's mesh builder instead of having a copy, so one colour
    // change on the body reaches all 28.
    EXPECT_EQ(Domino(n)->GetVisual(), body->meshBuilder.Get());
    EXPECT_EQ(Domino(n)->frame->ParentFrame(), nullptr);
  }
}

// One table is rebuilt for each row, so no colour may linger from the row before. Sets 0 and 9 are
// corrected to 1, and the corrected number is written back to the caller. Backgrounds -1, 0 and 7
// come out black, like choice 1.
TEST(DominoTable, ColoursFollowTheDominoSetAndBackgroundChoice) {
  struct Case {
    int set, background;
    int correctedSet;
    rm::D3DCOLOR body, pips, backdrop;
  };
  const rm::D3DCOLOR black = rm::D3DRMCreateColorRGB(0, 0, 0);
  const rm::D3DCOLOR white = rm::D3DRMCreateColorRGB(1, 1, 1);
  const rm::D3DCOLOR green = rm::D3DRMCreateColorRGB(0, 0.5f, 0);
  const rm::D3DCOLOR brown = rm::D3DRMCreateColorRGB(0.482f, 0.322f, 0.224f);
  const Case cases[] = {
      {1, 1, 1, green, white, black},
      {2, 2, 2, black, white, rm::D3DRMCreateColorRGB(0.808f, 0.871f, 0.937f)},
      {3, 3, 3, rm::D3DRMCreateColorRGB(1, 1, 0.875f), brown,
       rm::D3DRMCreateColorRGB(0.776f, 0.871f, 0.776f)},
      {4, 4, 4, rm::D3DRMCreateColorRGB(0.906f, 0.71f, 0.518f), brown,
       rm::D3DRMCreateColorRGB(0, 0.5f, 0.5f)},
      {5, 5, 5, rm::D3DRMCreateColorRGB(0.871f, 0, 0), white,
       rm::D3DRMCreateColorRGB(1, 0.894f, 0.894f)},
      {6, 0, 6, rm::D3DRMCreateColorRGB(0, 0, 0.5f), white, black},
      {9, 7, 1, green, white, black},
      {0, -1, 1, green, white, black},
  };
  CDominoTable table;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "set " << c.set << " background " << c.background);
    int set = c.set;
    EXPECT_TRUE(table.BuildTableScene(set, c.background));
    EXPECT_EQ(set, c.correctedSet);
    EXPECT_EQ(table.GetShape(CDominoTable::BODY_PROTOTYPE)->meshBuilder->GetColor(), c.body);
    EXPECT_EQ(table.GetShape(CDominoTable::PIP_PROTOTYPE)->meshBuilder->GetColor(), c.pips);
    EXPECT_EQ(table.GetShape(CDominoTable::BAR_PROTOTYPE)->meshBuilder->GetColor(), c.pips);
    // Domino 7 speaks for the clones, which must show the new body colour too.
    EXPECT_EQ(table.GetShape(7)->GetVisual()->AsMeshBuilder()->GetColor(), c.body);
    EXPECT_EQ(table.GetScene()->backgroundColor, c.backdrop);
  }
}

// The low half lies toward +y with its middle at y = 0.5, the high half toward -y with its middle
// at -0.5. For 1-2 the single pip is at (0, 0.5), and the two pips are 0.27 above and below -0.5,
// at y = -0.23 and -0.77.
TEST_F(DominoTableTest, PipsLieWhereTheLayoutPutsThemOnTheFaceSide) {
  struct Case {
    int low, high;
    std::vector<std::pair<float, float>> first;  // leading pips checked exactly
    // The sum of both halves, so 4-5 has 9 pips.
    std::size_t count;
  };
  const Case cases[] = {
      {0, 0, {}, 0},
      {1, 2, {{0, 0.5f}, {-0.28f, -0.23f}, {0.28f, -0.77f}}, 3},
      {0,
       6,
       {{-0.28f, -0.23f},
        {0.28f, -0.77f},
        {0.28f, -0.23f},
        {-0.28f, -0.77f},
        {0.28f, -0.5f},
        {-0.28f, -0.5f}},
       6},
      {4, 5, {{-0.28f, 0.77f}, {0.28f, 0.23f}, {0.28f, 0.77f}, {-0.28f, 0.23f}, {0, -0.5f}}, 9},
      {6, 6, {}, 12},
      {3, 3, {{0, 0.5f}, {-0.28f, 0.77f}, {0.28f, 0.23f}, {0, -0.5f}}, 6},
  };
  // Each case takes a fresh domino, so the pieces counted belong to that case alone.
  int domino = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.low << "-" << c.high);
    C3dShape* d = Domino(domino++);
    // The counter has already moved on, so domino - 1 is the one fetched just above.
    table.PlaceDomino(domino - 1, c.low, c.high, C3dTriple(0, -7, 19), 1, false);
    std::vector<C3dShape*> pips = Pieces(d, "Sphere (Clone)");
    ASSERT_EQ(pips.size(), c.count);
    for (std::size_t i = 0; i < c.first.size(); ++i) {
      rm::D3DVECTOR p = PositionOf(pips[i]);
      EXPECT_FLOAT_EQ(p.x, c.first[i].first) << i;
      EXPECT_FLOAT_EQ(p.y, c.first[i].second) << i;
    }
    for (C3dShape* pip : pips) {
      // The face looks toward -z, the side on which the camera stands at z = -10.
      EXPECT_FLOAT_EQ(PositionOf(pip).z, -0.17f);
      EXPECT_TRUE(pip->HasAncestor(d));
      EXPECT_TRUE(pip->HasAncestor(table.GetScene()));
    }
    // Every domino has its centre bar, across it on the face side.
    std::vector<C3dShape*> bars = Pieces(d, "Tube (Clone)");
    ASSERT_EQ(bars.size(), 1u);
    rm::D3DVECTOR b = PositionOf(bars[0]), dir{}, up{};
    EXPECT_FLOAT_EQ(b.x, -0.35f);
    EXPECT_EQ(b.y, 0.0f);
    EXPECT_FLOAT_EQ(b.z, -0.19f);
    bars[0]->GetOrientation(dir, up);
    // The tube starts at x = -0.35 and points along +x, which lays it across the domino between
    // the two halves.
    EXPECT_NEAR(dir.x, 1, 1e-6);
    // The pips and one bar, and no other child frames.
    EXPECT_EQ(d->frame->ChildFrames().size(), c.count + 1);
  }
  // A pip of domino 2 is not part of domino 1.
  EXPECT_FALSE(Pieces(Domino(2), "Sphere (Clone)")[0]->HasAncestor(Domino(1)));
}

// Turning a domino over must not shift it or swap its ends, so position, facing and up vector are
// checked together.
TEST_F(DominoTableTest, PlacedDominoStandsExactlyAtItsPositionFaceUpOrDown) {
  struct Case {
    int faceUp;
    float dirZ;
  };
  // Any value but 0 should count as face up, which is why 2 is tried beside 1.
  const Case cases[] = {{1, 1}, {0, -1}, {2, 1}};
  int domino = 5;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.faceUp);
    C3dTriple position(-4.3, 6.1, 19);
    table.PlaceDomino(domino, 2, 3, position, c.faceUp, false);
    C3dShape* d = Domino(domino++);
    EXPECT_TRUE(d->HasAncestor(table.GetScene()));
    rm::D3DVECTOR p = PositionOf(d), dir{}, up{};
    // Compared with the triple's own fields, which hold -4.3 and 6.1 as they were stored, so exact
    // equality can be asked for.
    EXPECT_EQ(p.x, position.x);
    EXPECT_EQ(p.y, position.y);
    EXPECT_EQ(p.z, position.z);
    d->GetOrientation(dir, up);
    EXPECT_NEAR(dir.z, c.dirZ, 1e-6);
    EXPECT_NEAR(up.y, 1, 1e-6);  // the first half stays toward +y
  }
}

// The last argument of PlaceDomino chooses the turning: domino 28 gets it, and domino 27 is the
// control that must stay still.
TEST_F(DominoTableTest, DominoTurnsAtEveryStepOnlyWhileNoHandIsDealt) {
  table.PlaceDomino(28, 6, 6, C3dTriple(0, -7, 0), 1, true);
  table.PlaceDomino(27, 5, 6, C3dTriple(2, -7, 19), 1, false);
  rm::D3DVECTOR axis{};
  float theta = 0;
  ASSERT_EQ(Domino(28)->frame->GetRotation(table.GetScene()->frame.Get(), &axis, &theta), S_OK);
  // The angle is in radians for each step of Move(1.0).
  EXPECT_FLOAT_EQ(theta, 0.04f);
  // Equal x and y parts with no z part put the axis on a diagonal in the plane of the table.
  EXPECT_NEAR(axis.x, axis.y, 1e-6);
  EXPECT_EQ(axis.z, 0.0f);

  table.GetScene()->Move(1.0);
  rm::D3DVECTOR dir{}, up{};
  Domino(28)->GetOrientation(dir, up);
  EXPECT_LT(dir.z, 1.0f);
  EXPECT_EQ(PositionOf(Domino(28)).y, -7.0f);  // it turns in place
  Domino(27)->GetOrientation(dir, up);
  EXPECT_EQ(dir.z, 1.0f);
}

TEST_F(DominoTableTest, SecondBuildDiscardsTheOldTableAndKeepsTheLight) {
  C3dScene* oldScene = table.GetScene();
  C3dDirLight* light = table.TableLight();
  table.PlaceDomino(1, 1, 2, C3dTriple(0, 0, 19), 1, false);
  // These references keep the engine frames alive after their wrappers are deleted. Only the
  // frames may be looked at after the rebuild; the old wrapper pointers then dangle.
  rm::Ref<rm::Frame> oldSceneFrame(oldScene->frame.Get());
  rm::Ref<rm::Frame> oldDomino(Domino(1)->frame.Get());
  rm::Ref<rm::Frame> oldPip(Pieces(Domino(1), "Sphere (Clone)")[0]->frame.Get());
  rm::Ref<rm::Frame> oldBody(table.GetShape(CDominoTable::BODY_PROTOTYPE)->frame.Get());

  int set = 2;
  table.BuildTableScene(set, 1);
  // The window was told to let go of the old scene before it went.
  ASSERT_EQ(shown.size(), 3u);
  // The calls in order are the scene from SetUp, null, and the new scene.
  EXPECT_EQ(shown[1], nullptr);
  EXPECT_EQ(shown[2], table.GetScene());
  // Wrappers of the old scene, its prototypes, dominoes and pips are gone.
  for (const rm::Ref<rm::Frame>* gone : {&oldSceneFrame, &oldDomino, &oldPip, &oldBody})
    EXPECT_EQ((*gone)->GetAppData(), 0u);

  // The light's wrapper is not remade: the same object is moved into the new scene, so pointers to
  // it stay good across a rebuild.
  EXPECT_EQ(table.TableLight(), light);
  EXPECT_TRUE(light->HasAncestor(table.GetScene()));
  EXPECT_EQ(table.GetScene()->frame->ChildFrames().size(), 2u);
  // The dominoes start over unplaced and bare, though domino 1 had pips and a bar before.
  EXPECT_EQ(Domino(1)->frame->ParentFrame(), nullptr);
  EXPECT_TRUE(Domino(1)->frame->ChildFrames().empty());
}

TEST_F(DominoTableTest, PreferencesRecolourTheBuiltTableInPlace) {
  table.PlaceDomino(3, 0, 1, C3dTriple(0, 0, 19), 1, false);
  // No rebuild happens here, so domino 3 keeps its place and its pieces while the colours change
  // under it.
  table.ApplyDominoSet(3);
  const rm::D3DCOLOR brown = Packed(DominoSetColor(3).pips);
  EXPECT_EQ(Domino(3)->GetVisual()->AsMeshBuilder()->GetColor(), Packed(DominoSetColor(3).body));
  EXPECT_EQ(Pieces(Domino(3), "Sphere (Clone)")[0]->GetVisual()->AsMeshBuilder()->GetColor(),
            brown);
  EXPECT_EQ(Pieces(Domino(3), "Tube (Clone)")[0]->GetVisual()->AsMeshBuilder()->GetColor(), brown);

  struct Case {
    int choice;
    rm::D3DCOLOR expected;
  };
  const rm::D3DCOLOR teal = rm::D3DRMCreateColorRGB(0, 0.5f, 0.5f);
  // The order of the rows matters. Choice 4 paints teal and 7, being out of range, leaves the teal
  // alone, while 0 after the pink of 5 does paint black.
  const Case cases[] = {{4, teal},
                        {7, teal},
                        {1, rm::D3DRMCreateColorRGB(0, 0, 0)},
                        {5, rm::D3DRMCreateColorRGB(1, 0.894f, 0.894f)},
                        {0, rm::D3DRMCreateColorRGB(0, 0, 0)}};
  for (const Case& c : cases) {
    table.ApplyBackground(c.choice);
    EXPECT_EQ(table.GetScene()->backgroundColor, c.expected) << c.choice;
  }
}

// The scene and its prototypes go, but the dominoes belong to the table and can still be fetched.
// Destroying before any build must not call the callback, and destroying a built scene ends with a
// null so that the window lets go of it.
TEST(DominoTable, DestroySceneDetachesAndLeavesTheDominoes) {
  std::vector<C3dScene*> shown;
  CDominoTable table([&](C3dScene* s) { shown.push_back(s); });
  table.DestroyScene();  // nothing built yet
  EXPECT_TRUE(shown.empty());
  int set = 1;
  table.BuildTableScene(set, 1);
  table.PlaceDomino(28, 6, 6, C3dTriple(0, -7, 0), 1, true);
  table.DestroyScene();
  EXPECT_EQ(table.GetScene(), nullptr);
  EXPECT_EQ(shown.back(), nullptr);
  EXPECT_EQ(table.GetShape(CDominoTable::PIP_PROTOTYPE), nullptr);
  ASSERT_NE(table.GetShape(28), nullptr);
  // Without a scene a placement does nothing.
  table.PlaceDomino(1, 1, 1, C3dTriple(0, 0, 19), 1, false);
  // No pips or bar were cloned for the domino either.
  EXPECT_TRUE(table.GetShape(1)->frame->ChildFrames().empty());
}

}  // namespace
