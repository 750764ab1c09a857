#pragma once
// A light: ambient, or directional shining along the z axis of every frame it is added to.
#include "platform/rm/color.h"
#include "platform/rm/object.h"
#include "platform/rm/types.h"

namespace rm {

// The renderer lights a scene with at most this many directional lights; a frame refuses one
// more rather than have the renderer drop it.
constexpr int MAX_DIRECTIONAL_LIGHTS = 8;

class Light final : public Object, public ColorChannels {
 public:
  Light(D3DRMLIGHTTYPE type, LightColor color);

  D3DRMLIGHTTYPE GetType() const { return type; }

  // The colour as the renderer uses it, each channel clamped to 0..1.
  LightColor GetLightColor() const { return color; }

 private:
  ~Light() override = default;

  D3DRMLIGHTTYPE type;
};

}  // namespace rm
