#pragma once
// The retained-mode rendering device, made on the colour buffer of the display chain's back
// buffer.
#include <cstdint>

#include "platform/rm/device.h"
#include "platform/rm/object.h"
#include "platform/rm/types.h"
#include "scene3d/object.h"

class C3dDevice : public C3dObject {
  DECLARE_DYNAMIC(C3dDevice)

 public:
  // Releases any device held and makes one drawing into the target.
  bool CreateFromTarget(const rm::RenderTarget& target, rm::D3DCOLORMODEL colorModel);

  std::uint32_t GetWidth() const;
  std::uint32_t GetHeight() const;
  void Update();
  // The device pixels the last Update changed; nothing before the first.
  rm::PixelRect UpdatedArea() const;
  void SetQuality(rm::D3DRMRENDERQUALITY quality);

  rm::Ref<rm::Device> device;
  // What every device is made with: anti-aliased on every core, unless start-up reads
  // antialias=0 from the settings.
  static rm::RenderOptions renderOptions;
};
