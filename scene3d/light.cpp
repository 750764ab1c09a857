/*
 * Gives each light its own frame, so a light is placed and aimed by moving that frame. The ambient
 * and directional classes only choose the type and share the base creation path. Each step leaves
 * its outcome in lastResult.
 */
#include "scene3d/light.h"

#include "scene3d/engine.h"

IMPLEMENT_DYNAMIC(C3dLight, C3dFrame)
IMPLEMENT_DYNAMIC(C3dAmbLight, C3dLight)
IMPLEMENT_DYNAMIC(C3dDirLight, C3dLight)
IMPLEMENT_DYNAMIC(C3dParPtLight, C3dLight)
IMPLEMENT_DYNAMIC(C3dPtLight, C3dLight)
IMPLEMENT_DYNAMIC(C3dSpotLight, C3dLight)

bool C3dLight::Create(int type, double red, double green, double blue) {
  // The frame must exist first, because the new light is attached to it below.
  if (!C3dFrame::Create(nullptr)) return false;
  C3dEngine& engine = C3dEngine::Get();
  bool created =
      engine.CreateLightRGB(static_cast<rm::D3DRMLIGHTTYPE>(type), red, green, blue, light.Out());
  lastResult = engine.lastResult;
  if (!created) return false;
  lastResult = frame->AddLight(light.Get());
  return SUCCEEDED(lastResult);
}

bool C3dLight::SetColor(double red, double green, double blue) {
  // There is no light to colour until Create has made one.
  if (!light) {
    lastResult = E_POINTER;
    return false;
  }
  lastResult = light->SetColorRGB(static_cast<float>(red), static_cast<float>(green),
                                  static_cast<float>(blue));
  return SUCCEEDED(lastResult);
}

bool C3dAmbLight::Create(double red, double green, double blue) {
  return C3dLight::Create(rm::D3DRMLIGHT_AMBIENT, red, green, blue);
}

bool C3dDirLight::Create(double red, double green, double blue) {
  return C3dLight::Create(rm::D3DRMLIGHT_DIRECTIONAL, red, green, blue);
}
