#pragma once
// Colours as the engine computes with them, 0..1 per channel, and their packed form.
#include "platform/core/result.h"
#include "platform/rm/types.h"

namespace rm {

// A colour as floats in 0..1.
struct LightColor {
  float red, green, blue;
};

// A packed, opaque colour from red, green and blue in 0..1 (values outside are clamped).
D3DCOLOR D3DRMCreateColorRGB(D3DVALUE red, D3DVALUE green, D3DVALUE blue);

// Each channel clamped to 0..1 (NaN counts as 0).
LightColor ClampColor(LightColor color);
LightColor UnpackColor(D3DCOLOR color);

// The one colour of a light or a mesh, set from channels or a packed colour.
class ColorChannels {
 public:
  HRESULT SetColorRGB(D3DVALUE red, D3DVALUE green, D3DVALUE blue);
  HRESULT SetColor(D3DCOLOR packed);
  D3DCOLOR GetColor() const;

 protected:
  explicit ColorChannels(LightColor initial) : color(ClampColor(initial)) {}
  ~ColorChannels() = default;

  LightColor color;
};

}  // namespace rm
