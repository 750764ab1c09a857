// Every class of the 3D layer answers IsKindOf along its own line of bases and no other.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "scene3d/declared.h"
#include "scene3d/engine.h"
#include "scene3d/light.h"
#include "scene3d/owning_list.h"
#include "scene3d/scene.h"
#include "scene3d/shape.h"

namespace {

struct Case {
  std::unique_ptr<CObject> object;
  const char* className;
  std::vector<const CRuntimeClass*> bases;  // every class it must be a kind of
};

TEST(ClassTree, EachClassIsAKindOfItsBasesOnly) {
  std::vector<Case> cases;
  auto add = [&](CObject* o, const char* n, std::vector<const CRuntimeClass*> b) {
    cases.push_back({std::unique_ptr<CObject>(o), n, std::move(b)});
  };
  const auto* object = RUNTIME_CLASS(C3dObject);
  const auto* visual = RUNTIME_CLASS(C3dVisual);
  const auto* frame = RUNTIME_CLASS(C3dFrame);
  const auto* light = RUNTIME_CLASS(C3dLight);
  add(new C3dVisual, "C3dVisual", {object});
  add(new C3dFrame, "C3dFrame", {object, visual});
  add(new C3dScene, "C3dScene", {object, visual, frame});
  add(new C3dShape, "C3dShape", {object, visual, frame});
  add(new C3dLight, "C3dLight", {object, visual, frame});
  add(new C3dAmbLight, "C3dAmbLight", {object, visual, frame, light});
  add(new C3dDirLight, "C3dDirLight", {object, visual, frame, light});
  add(new C3dParPtLight, "C3dParPtLight", {object, visual, frame, light});
  add(new C3dPtLight, "C3dPtLight", {object, visual, frame, light});
  add(new C3dSpotLight, "C3dSpotLight", {object, visual, frame, light});
  add(new C3dImage, "C3dImage", {object, visual});
  add(new C3dTexture, "C3dTexture", {object, visual});
  add(new C3dWrap, "C3dWrap", {object});
  add(new C3dChromeWrap, "C3dChromeWrap", {object, RUNTIME_CLASS(C3dWrap)});
  add(new COwningList, "COwningList", {});

  for (const Case& c : cases) {
    SCOPED_TRACE(c.className);
    EXPECT_STREQ(c.object->GetRuntimeClass()->className, c.className);
    EXPECT_TRUE(c.object->IsKindOf(c.object->GetRuntimeClass()));
    EXPECT_TRUE(c.object->IsKindOf(RUNTIME_CLASS(CObject)));
    for (const CRuntimeClass* base : c.bases)
      EXPECT_TRUE(c.object->IsKindOf(base)) << base->className;
    // A sibling class is not a kind of this one, and the pick's test for shapes holds only for
    // shapes.
    EXPECT_EQ(c.object->IsKindOf(RUNTIME_CLASS(C3dShape)),
              std::strcmp(c.className, "C3dShape") == 0);
  }
  EXPECT_TRUE(C3dEngine::Get().IsKindOf(object));
  EXPECT_FALSE(C3dEngine::Get().IsKindOf(visual));
}

}  // namespace
