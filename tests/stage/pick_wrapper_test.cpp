// The pick finds a shape's wrapper through its frame's application data, also when the shape
// is part of a class whose CObject part does not start the object.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "display/c3d_stage.h"
#include "scene3d/shape.h"

namespace {

struct Tag {
  virtual ~Tag() = default;
  int mark = 7;
};

// The tag comes first, so the shape, and the CObject in it, lie after it in the object.
class TaggedShape : public Tag, public C3dShape {};

TEST(PickWrapper, APickedShapeOfAClassWithSeveralBasesIsTheShapeItself) {
  TaggedShape tagged;
  ASSERT_NE(static_cast<void*>(static_cast<CObject*>(&tagged)), static_cast<void*>(&tagged));
  ASSERT_TRUE(tagged.BuildCuboid(2, 2, 2));

  std::vector<std::uint32_t> pixels(64 * 48);
  rm::RenderTarget target;
  target.bits = pixels.data();
  target.width = 64;
  target.height = 48;
  target.pitch = 64 * 4;
  target.bitsPerPixel = 32;
  target.redMask = 0x00FF0000;
  target.greenMask = 0x0000FF00;
  target.blueMask = 0x000000FF;
  C3dStage stage;
  ASSERT_TRUE(stage.Create(target, rm::D3DCOLOR_MONO, rm::RenderOptions{}));
  C3dScene scene;
  ASSERT_TRUE(scene.Create());
  ASSERT_TRUE(scene.AddChild(&tagged));
  stage.SetScene(&scene);

  int x = 0, y = 0;
  ASSERT_TRUE(stage.ProjectToScreen(C3dTriple(0, 0, 0), x, y));
  C3dShape* picked = stage.viewport.Pick(x, y);
  EXPECT_EQ(picked, static_cast<C3dShape*>(&tagged));
  ASSERT_NE(picked, nullptr);
  EXPECT_EQ(dynamic_cast<TaggedShape*>(picked)->mark, 7);
  EXPECT_EQ(stage.viewport.Pick(1, 1), nullptr);
  stage.SetScene(nullptr);
}

}  // namespace
