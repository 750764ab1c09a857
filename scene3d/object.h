#pragma once
// Root of the 3D scene layer: every object remembers the result of its last platform call.
#include "platform/core/result.h"
#include "platform/core/runtime_class.h"

class C3dObject : public CObject {
  DECLARE_DYNAMIC(C3dObject)

 public:
  // Success when not negative; 0 after construction.
  HRESULT lastResult = S_OK;
};
