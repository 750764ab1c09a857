#pragma once
// The Direct3D wrapper: the Direct3D object of a CDirectDraw, the immediate-mode device chosen
// for a colour model on its back buffer, and that device's Z-buffer.
#include <memory>

#include "display/dd_object.h"
#include "display/dd_surface.h"
#include "display/ddraw.h"
#include "platform/rm/types.h"

class CDirect3D : public CDDObject {
  DECLARE_DYNAMIC(CDirect3D)

 public:
  ~CDirect3D() override;

  // Drops Z-buffer, device and Direct3D object, then asks the DirectDraw object for its
  // Direct3D object. The CDirectDraw is not owned.
  bool Attach(CDirectDraw& draw);
  // Chooses the device for the colour model (the last one enumerated wins; hardware only with
  // the back buffer in video memory), makes its Z-buffer and gets the device from the back
  // buffer.
  bool CreateDevice(rm::D3DCOLORMODEL colorModel);
  // A Z-buffer of `depth` bits in the memory `memoryCaps` names, attached to the back buffer.
  bool CreateZBuffer(dd::DWORD depth, dd::DWORD memoryCaps);

  // What the retained-mode device draws into: the back buffer behind the device.
  bool GetRenderTarget(rm::RenderTarget* out);

  CDirectDraw* draw = nullptr;
  dd::Ref<dd::Direct3D> direct3d;
  dd::Ref<dd::Direct3DDevice> device;
  std::unique_ptr<CDDSurface> zBuffer;

 private:
  void ReleaseAll();
};
