/*
 * Checks C3dScene with its camera, background, viewer and owned frames, and also COwningList and
 * the lights. A scene keeps camera and background in its own fields and passes changes on to a
 * viewer only while its stage pointer is set. Small helper classes record what happens: one counts
 * destroyed frames, one stands in for the viewer, and one notes the length of its list as it is
 * deleted.
 */
#include "scene3d/scene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "scene3d/light.h"
#include "scene3d/owning_list.h"

namespace {

void ExpectTriple(const C3dTriple& t, float x, float y, float z) {
  EXPECT_NEAR(t.x, x, 1e-6f);
  EXPECT_NEAR(t.y, y, 1e-6f);
  EXPECT_NEAR(t.z, z, 1e-6f);
}

// A frame that notes its own destruction.
class NotingFrame : public C3dFrame {
 public:
  // The frame is created as a root at once, so that it can be attached to a scene; the counter
  // must outlive the object.
  explicit NotingFrame(int* destroyed) : destroyed(destroyed) { Create(nullptr); }
  ~NotingFrame() override { ++*destroyed; }

 private:
  int* destroyed;
};

// Stands in for the stage: records what the scene asks of it.
class RecordingViewer : public C3dSceneViewer {
 public:
  std::vector<C3dScene*> backgrounds;
  std::vector<C3dTriple> positions;
  // Direction and up arrive in one call and are kept as a pair.
  std::vector<std::pair<C3dTriple, C3dTriple>> orientations;

  void ApplySceneBackground(C3dScene* scene) override { backgrounds.push_back(scene); }
  void SetCameraPosition(const C3dTriple& position) override { positions.push_back(position); }
  void SetCameraOrientation(const C3dTriple& direction, const C3dTriple& up) override {
    orientations.emplace_back(direction, up);
  }
};

TEST(C3dScene, FreshSceneHasOnlyItsAmbientLightOnBlackWithTheDefaultCamera) {
  C3dScene scene;
  EXPECT_EQ(scene.stage, nullptr);
  EXPECT_EQ(scene.backgroundColor, rm::D3DRMCreateColorRGB(0, 0, 0));
  ASSERT_TRUE(scene.Create());
  EXPECT_EQ(scene.name, "3D Frame");

  const auto& children = scene.frame->ChildFrames();
  ASSERT_EQ(children.size(), 1u);
  // The one child is the light that is a member of the scene itself, not a separately allocated
  // one.
  EXPECT_EQ(children[0].Get(), scene.ambientLight.frame.Get());
  ASSERT_TRUE(scene.ambientLight.light);
  EXPECT_EQ(scene.ambientLight.light->GetType(), rm::D3DRMLIGHT_AMBIENT);
  rm::LightColor c = scene.ambientLight.light->GetLightColor();
  EXPECT_EQ(c.red, 0.5f);
  EXPECT_EQ(c.green, 0.5f);
  EXPECT_EQ(c.blue, 0.5f);
  ASSERT_EQ(scene.ambientLight.frame->Lights().size(), 1u);

  EXPECT_EQ(scene.backgroundColor, rm::D3DRMCreateColorRGB(0, 0, 0));
  ExpectTriple(scene.cameraPosition, 0, 0, -10);
  ExpectTriple(scene.cameraDirection, 0, 0, 1);
  ExpectTriple(scene.cameraUp, 0, 1, 0);
  EXPECT_EQ(scene.fieldOfView, 0.5);
  // The ambient light is a member, so it is not on the list of frames to delete.
  EXPECT_TRUE(scene.ownedFrames.IsEmpty());
}

TEST(C3dScene, CameraDirectionIsStoredAsGivenWithItsPerpendicularUp) {
  struct Case {
    C3dTriple direction;
    float ux, uy, uz;
  };
  // The direction is stored without scaling, so (0, 0.5, 1) stays as it is, and its up vector is
  // shorter than 1. For (0, 1, 0) the y axis has no perpendicular part left, and up becomes the x
  // axis.
  const Case cases[] = {
      {{0, 0.5, 1}, 0, 0.8f, -0.4f},
      {{0, 0, 1}, 0, 1, 0},
      {{0, 1, 0}, 1, 0, 0},
  };
  for (const Case& c : cases) {
    C3dScene scene;
    // The scene has not been created: the camera lives in plain fields and needs no engine frame.
    scene.SetCameraDirection(c.direction);
    ExpectTriple(scene.cameraDirection, c.direction.x, c.direction.y, c.direction.z);
    ExpectTriple(scene.cameraUp, c.ux, c.uy, c.uz);
  }
}

TEST(C3dScene, ChangesReachTheViewerOnlyWhileShown) {
  C3dScene scene;
  ASSERT_TRUE(scene.Create());
  RecordingViewer viewer;

  scene.SetCameraPosition(C3dTriple(0, -12.2, -10));
  scene.SetBackgroundColor(0, 0.5, 0.5);
  EXPECT_TRUE(viewer.positions.empty());
  ExpectTriple(scene.cameraPosition, 0, -12.2f, -10);
  EXPECT_EQ(scene.backgroundColor, rm::D3DRMCreateColorRGB(0, 0.5f, 0.5f));

  // Setting the pointer sends nothing by itself. The earlier changes are not replayed, which is
  // why one call of each kind is expected below.
  scene.stage = &viewer;
  scene.SetBackgroundColor(1, 0.894, 0.894);
  scene.SetCameraPosition(C3dTriple(1, 2, 3));
  scene.SetCameraDirection(C3dTriple(0, 0.5, 1));
  // The viewer is declared after the scene and so is destroyed first; the pointer must not outlast
  // it.
  scene.stage = nullptr;

  ASSERT_EQ(viewer.backgrounds.size(), 1u);
  EXPECT_EQ(viewer.backgrounds[0], &scene);
  ASSERT_EQ(viewer.positions.size(), 1u);
  ExpectTriple(viewer.positions[0], 1, 2, 3);
  // A new direction is sent on together with the up vector worked out from it.
  ASSERT_EQ(viewer.orientations.size(), 1u);
  ExpectTriple(viewer.orientations[0].first, 0, 0.5f, 1);
  ExpectTriple(viewer.orientations[0].second, 0, 0.8f, -0.4f);
}

TEST(C3dScene, MoveTurnsTheRotatingFramesOfTheScene) {
  C3dScene scene;
  ASSERT_TRUE(scene.Create());
  C3dFrame spinner;
  ASSERT_TRUE(spinner.Create(&scene));
  spinner.SetRotation(0, 0, 1, 0.25);
  // Two steps of 0.25 radians add up to the 0.5 used below.
  for (int i = 0; i < 2; ++i) scene.Move(1.0);
  rm::D3DVECTOR dir{}, up{};
  spinner.GetOrientation(dir, up);
  EXPECT_NEAR(std::abs(up.x), std::sin(0.5), 1e-5);
  EXPECT_NEAR(up.y, std::cos(0.5), 1e-5);

  C3dScene uncreated;
  uncreated.Move(1.0);  // no engine frame: nothing to move
  EXPECT_EQ(uncreated.lastResult, S_OK);
}

TEST(C3dScene, DestroyingTheSceneDeletesItsOwnedFrames) {
  int destroyed = 0;
  auto scene = std::make_unique<C3dScene>();
  ASSERT_TRUE(scene->Create());
  // The list takes ownership, so these are made with new and must not be deleted here.
  for (int i = 0; i < 3; ++i) scene->ownedFrames.AddTail(new NotingFrame(&destroyed));
  // Attached as a child but not put on the owned list. It lives on the stack, so the scene must
  // not delete it.
  NotingFrame attachedOnly(&destroyed);
  scene->AddChild(&attachedOnly);
  scene.reset();
  // Three and not four: the attached frame is still alive here and counts itself only when the
  // test ends.
  EXPECT_EQ(destroyed, 3);
}

TEST(COwningList, ClearDeletesHeadFirstAndLeavesTheListEmpty) {
  // Each element, as it is deleted, sees itself already taken off the list.
  struct Probe : CObject {
    Probe(COwningList* list, std::vector<std::size_t>* seen) : list(list), seen(seen) {}
    // The list must already be consistent when an element's destructor looks at it, so the element
    // has to be unlinked before it is deleted.
    ~Probe() override { seen->push_back(list->GetCount()); }
    COwningList* list;
    std::vector<std::size_t>* seen;
  };
  COwningList list;
  std::vector<std::size_t> seen;
  // Clearing an empty list must do no harm.
  list.Clear();
  for (int i = 0; i < 3; ++i) list.AddTail(new Probe(&list, &seen));
  // A null is not added, so the count stays at 3.
  list.AddTail(nullptr);
  EXPECT_EQ(list.GetCount(), 3u);
  list.Clear();
  EXPECT_TRUE(list.IsEmpty());
  // Each probe sees only those still waiting: 2, then 1, then 0. Deleting before unlinking would
  // give 3, 2, 1.
  EXPECT_EQ(seen, (std::vector<std::size_t>{2, 1, 0}));
}

TEST(C3dLight, CreateMakesARootFrameCarryingOneLightOfTheType) {
  struct Case {
    int type;
    bool created;
  };
  // Ambient and directional lights can be made; a point light is refused.
  const Case cases[] = {{rm::D3DRMLIGHT_AMBIENT, true},
                        {rm::D3DRMLIGHT_DIRECTIONAL, true},
                        {rm::D3DRMLIGHT_POINT, false}};
  for (const Case& c : cases) {
    C3dLight light;
    EXPECT_EQ(light.Create(c.type, 0.9, 0.9, 0.9), c.created) << c.type;
    if (!c.created) {
      // A refused type leaves the wrapper without a light and the reason in lastResult.
      EXPECT_FALSE(light.light);
      EXPECT_TRUE(FAILED(light.lastResult));
      continue;
    }
    EXPECT_EQ(light.light->GetType(), c.type);
    ASSERT_EQ(light.frame->Lights().size(), 1u);
    EXPECT_EQ(light.frame->Lights()[0].Get(), light.light.Get());
    // The light's frame starts as a root; it lights a scene only after being added to one.
    EXPECT_EQ(light.frame->ParentFrame(), nullptr);
    EXPECT_TRUE(light.SetColor(0.7, 0.6, 0.5));
    EXPECT_EQ(light.light->GetLightColor().green, 0.6f);
  }
  C3dDirLight directional;
  ASSERT_TRUE(directional.Create(1, 1, 1));
  EXPECT_EQ(directional.light->GetType(), rm::D3DRMLIGHT_DIRECTIONAL);
  C3dLight uncreated;
  // Without Create there is no light to colour, and the call reports that by returning false.
  EXPECT_FALSE(uncreated.SetColor(1, 1, 1));
}

}  // namespace
