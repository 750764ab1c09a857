/*
 * Checks that the runtime class test climbs from an object's own class through its bases, and
 * answers false for a sibling or a derived class.
 */
#include "platform/core/runtime_class.h"

#include <gtest/gtest.h>

namespace {

class Base : public CObject {
  DECLARE_DYNAMIC(Base)
};
class Derived : public Base {
  DECLARE_DYNAMIC(Derived)
};
class Other : public CObject {
  DECLARE_DYNAMIC(Other)
};

IMPLEMENT_DYNAMIC(Base, CObject)
IMPLEMENT_DYNAMIC(Derived, Base)
IMPLEMENT_DYNAMIC(Other, CObject)

TEST(RuntimeClass, IsKindOfFollowsTheClassChain) {
  Derived d;
  Other o;
  // Asked through a base reference, so the answers must come from the object's dynamic class.
  const CObject& asObject = d;
  EXPECT_TRUE(asObject.IsKindOf(RUNTIME_CLASS(Derived)));
  EXPECT_TRUE(asObject.IsKindOf(RUNTIME_CLASS(Base)));
  EXPECT_TRUE(asObject.IsKindOf(RUNTIME_CLASS(CObject)));
  EXPECT_FALSE(asObject.IsKindOf(RUNTIME_CLASS(Other)));
  EXPECT_FALSE(Base().IsKindOf(RUNTIME_CLASS(Derived)));
  // A null class matches no object.
  EXPECT_FALSE(o.IsKindOf(nullptr));
  EXPECT_STREQ(asObject.GetRuntimeClass()->className, "Derived");
}

}  // namespace
