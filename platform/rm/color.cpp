/*
 * Converts colours between float channels in 0..1 and packed bytes. ColorChannels keeps the
 * floats, clamped or unpacked on the way in, and packs them only when GetColor is called.
 */
#include "platform/rm/color.h"

#include <cmath>

namespace rm {
namespace {

// NaN fails v > 0 and so becomes 0, which keeps it away from lround.
float Clamp01(float v) {
  return v > 0 ? (v < 1 ? v : 1) : 0;
}

// Rounds to nearest: 0.5 gives 127.5 and so 128.
std::uint32_t ToByte(float v) {
  return static_cast<std::uint32_t>(std::lround(Clamp01(v) * 255.0f));
}

}  // namespace

D3DCOLOR D3DRMCreateColorRGB(D3DVALUE red, D3DVALUE green, D3DVALUE blue) {
  return 0xFF000000u | ToByte(red) << 16 | ToByte(green) << 8 | ToByte(blue);
}

LightColor ClampColor(LightColor c) {
  return {Clamp01(c.red), Clamp01(c.green), Clamp01(c.blue)};
}

LightColor UnpackColor(D3DCOLOR c) {
  return {static_cast<float>(c >> 16 & 0xFF) / 255.0f, static_cast<float>(c >> 8 & 0xFF) / 255.0f,
          static_cast<float>(c & 0xFF) / 255.0f};
}

HRESULT ColorChannels::SetColorRGB(D3DVALUE red, D3DVALUE green, D3DVALUE blue) {
  color = ClampColor({red, green, blue});
  return S_OK;
}

HRESULT ColorChannels::SetColor(D3DCOLOR packed) {
  color = UnpackColor(packed);
  return S_OK;
}

D3DCOLOR ColorChannels::GetColor() const {
  return D3DRMCreateColorRGB(color.red, color.green, color.blue);
}

}  // namespace rm
