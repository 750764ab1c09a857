#pragma once
// Root of the DirectDraw wrappers, and the engine through which the DirectDraw object is made.
//
// Each wrapper owns its platform objects and releases them in its destructor, stores the
// result of its last platform call in lastResult, and returns true when that result is a
// success. No wrapper shows a message; failure travels up as false.
#include "platform/core/result.h"
#include "platform/core/runtime_class.h"
#include "platform/dd/direct_draw.h"

class CDDObject : public CObject {
  DECLARE_DYNAMIC(CDDObject)

 public:
  // Success when not negative; 0 after construction.
  HRESULT lastResult = S_OK;

 protected:
  bool Store(HRESULT hr) {
    lastResult = hr;
    return SUCCEEDED(hr);
  }
};

class CDDEngine : public CDDObject {
  DECLARE_DYNAMIC(CDDEngine)

 public:
  CDDEngine(const CDDEngine&) = delete;
  CDDEngine& operator=(const CDDEngine&) = delete;
  ~CDDEngine() override = default;

  // The single engine, made while the program starts and destroyed when it exits.
  static CDDEngine& Get();

  // The DirectDraw object of the active display.
  bool DirectDrawCreate(dd::DirectDraw** out);

 private:
  CDDEngine() = default;
};
