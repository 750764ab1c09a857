#include "display/dd_object.h"

IMPLEMENT_DYNAMIC(CDDObject, CObject)
IMPLEMENT_DYNAMIC(CDDEngine, CDDObject)

CDDEngine& CDDEngine::Get() {
  static CDDEngine engine;
  return engine;
}

namespace {
// Made before the program proper runs, like the 3D engine.
[[maybe_unused]] const CDDEngine& engineAtStart = CDDEngine::Get();
}  // namespace

bool CDDEngine::DirectDrawCreate(dd::DirectDraw** out) {
  return Store(dd::DirectDrawCreate(nullptr, out, nullptr));
}
