/*
 * Makes the retained-mode device on a given colour buffer through the shared 3D engine and hands
 * later calls on to it. CreateFromTarget has to succeed first; until then the sizes and the
 * updated area read as zero, while Update and SetQuality do nothing and leave lastResult alone.
 */
#include "display/c3d_device.h"

#include "scene3d/engine.h"

IMPLEMENT_DYNAMIC(C3dDevice, C3dObject)

bool C3dDevice::CreateFromTarget(const rm::RenderTarget& target, rm::D3DCOLORMODEL colorModel,
                                 const rm::RenderOptions& options) {
  // Released first, so a missing engine leaves no older device behind.
  device = nullptr;
  rm::Engine* engine = C3dEngine::Get().rm.Get();
  if (engine == nullptr) {
    lastResult = E_POINTER;
    return false;
  }
  lastResult = engine->CreateDeviceFromD3D(&target, colorModel, device.Out());
  // Without the workers it asked for, the device keeps drawing on one thread.
  if (SUCCEEDED(lastResult)) device->SetRenderOptions(options);
  return SUCCEEDED(lastResult);
}

std::uint32_t C3dDevice::GetWidth() const {
  return device ? device->GetWidth() : 0;
}
std::uint32_t C3dDevice::GetHeight() const {
  return device ? device->GetHeight() : 0;
}

void C3dDevice::Update() {
  if (device) lastResult = device->Update();
}

rm::PixelRect C3dDevice::UpdatedArea() const {
  return device ? device->GetUpdatedArea() : rm::PixelRect{0, 0, 0, 0};
}

void C3dDevice::SetQuality(rm::D3DRMRENDERQUALITY quality) {
  if (device) lastResult = device->SetQuality(quality);
}
