#pragma once
// A light: ambient, or directional shining along the z axis of every frame it is added to.
#include "platform/rm/object.h"
#include "platform/rm/types.h"

namespace rm {

// A light colour as floats in 0..1.
struct LightColor {
  float red, green, blue;
};

class Light final : public Object {
 public:
  Light(D3DRMLIGHTTYPE type, LightColor color);

  HRESULT SetColorRGB(D3DVALUE red, D3DVALUE green, D3DVALUE blue);
  HRESULT SetColor(D3DCOLOR color);
  D3DCOLOR GetColor() const;
  D3DRMLIGHTTYPE GetType() const { return type; }

  // The colour as the renderer uses it, each channel clamped to 0..1.
  LightColor GetLightColor() const { return color; }

 private:
  ~Light() override = default;

  D3DRMLIGHTTYPE type;
  LightColor color;
};

}  // namespace rm
