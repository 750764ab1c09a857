#include "scene3d/engine.h"

#include "scene3d/frame.h"

IMPLEMENT_DYNAMIC(C3dEngine, C3dObject)

namespace {

// Zero before any dynamic initialisation, so it holds in whatever order static constructors
// run; it keeps the engine object to one creation.
bool engineObjectMade = false;

rm::Engine* TakeCreatedEngineObject() {
  if (engineObjectMade) return nullptr;
  engineObjectMade = true;
  rm::Engine* created = nullptr;
  if (FAILED(rm::Direct3DRMCreate(&created))) created = nullptr;
  return created;
}

}  // namespace

C3dEngine::C3dEngine() {
  // The creation reference is dropped once the engine holds its own queried one.
  auto created = rm::Ref<rm::Engine>::Adopt(TakeCreatedEngineObject());
  if (created) lastResult = created->QueryInterface(rm::IID_IDirect3DRM, rm.Out());
}

C3dEngine& C3dEngine::Get() {
  static C3dEngine engine;
  return engine;
}

namespace {
// Brings the engine up before the program proper runs.
[[maybe_unused]] const C3dEngine& engineAtStart = C3dEngine::Get();
}  // namespace

template <class T>
bool C3dEngine::Refuse(T** out) {
  if (out) *out = nullptr;
  lastResult = E_POINTER;
  return false;
}

bool C3dEngine::CreateFrame(rm::Frame* parent, rm::Frame** out) {
  if (!rm) return Refuse(out);
  lastResult = rm->CreateFrame(parent, out);
  if (FAILED(lastResult)) *out = nullptr;
  return SUCCEEDED(lastResult);
}

bool C3dEngine::CreateMeshBuilder(rm::MeshBuilder** out) {
  if (!rm) return Refuse(out);
  lastResult = rm->CreateMeshBuilder(out);
  return SUCCEEDED(lastResult);
}

bool C3dEngine::CreateLightRGB(rm::D3DRMLIGHTTYPE type, double red, double green, double blue,
                               rm::Light** out) {
  if (!rm) return Refuse(out);
  lastResult = rm->CreateLightRGB(type, static_cast<float>(red), static_cast<float>(green),
                                  static_cast<float>(blue), out);
  return SUCCEEDED(lastResult);
}

bool C3dEngine::CreateViewport(rm::Device* device, C3dFrame* camera, std::uint32_t x,
                               std::uint32_t y, std::uint32_t width, std::uint32_t height,
                               rm::Viewport** out) {
  if (!rm) return Refuse(out);
  lastResult =
      rm->CreateViewport(device, camera ? camera->frame.Get() : nullptr, x, y, width, height, out);
  return SUCCEEDED(lastResult);
}
