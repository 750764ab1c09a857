#pragma once
// The retained-mode rendering device, made on the colour buffer of the display chain's back
// buffer.
#include <cstdint>

#include "platform/rm/device.h"
#include "platform/rm/object.h"
#include "platform/rm/types.h"
#include "scene3d/object.h"

// How the player's table is drawn unless the settings say antialias=0: anti-aliased edges, on
// every core. Tools and tests that want the player's picture ask for these.
inline constexpr rm::RenderOptions PLAYER_RENDER_OPTIONS{true, 0};

class C3dDevice : public C3dObject {
  DECLARE_DYNAMIC(C3dDevice)

 public:
  // Releases any device held and makes one drawing into the target as the options say.
  bool CreateFromTarget(const rm::RenderTarget& target, rm::D3DCOLORMODEL colorModel,
                        const rm::RenderOptions& options);

  std::uint32_t GetWidth() const;
  std::uint32_t GetHeight() const;
  void Update();
  // The device pixels the last Update changed; nothing before the first.
  rm::PixelRect UpdatedArea() const;
  void SetQuality(rm::D3DRMRENDERQUALITY quality);

  rm::Ref<rm::Device> device;
};
