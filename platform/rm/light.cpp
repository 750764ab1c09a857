#include "platform/rm/light.h"

#include "platform/rm/color.h"

namespace rm {

Light::Light(D3DRMLIGHTTYPE type, LightColor color) : type(type), color(ClampColor(color)) {}

HRESULT Light::SetColorRGB(D3DVALUE red, D3DVALUE green, D3DVALUE blue) {
  color = ClampColor({red, green, blue});
  return S_OK;
}

HRESULT Light::SetColor(D3DCOLOR packed) {
  color = UnpackColor(packed);
  return S_OK;
}

D3DCOLOR Light::GetColor() const { return D3DRMCreateColorRGB(color.red, color.green, color.blue); }

}  // namespace rm
