#pragma once
// The engine object: it makes every other engine object. It holds no state of its own, so any
// number of engines may exist; objects made by one work with objects made by another.
#include <cstdint>

#include "platform/rm/device.h"
#include "platform/rm/frame.h"
#include "platform/rm/light.h"
#include "platform/rm/mesh_builder.h"
#include "platform/rm/object.h"
#include "platform/rm/types.h"
#include "platform/rm/viewport.h"

namespace rm {

class Engine final : public Object {
 public:
  Engine() = default;

  // IID_IDirect3DRM gives this engine again (with a new reference); other ids E_NOINTERFACE.
  HRESULT QueryInterface(const GUID& iid, Engine** out);

  // A frame under parent, or a root frame for a null parent.
  HRESULT CreateFrame(Frame* parent, Frame** out);
  HRESULT CreateMeshBuilder(MeshBuilder** out);
  // Ambient and directional lights; other types return E_NOTIMPL.
  HRESULT CreateLightRGB(D3DRMLIGHTTYPE type, D3DVALUE red, D3DVALUE green, D3DVALUE blue,
                         Light** out);
  // A device drawing into the target (see RenderTarget), made by the display layer over its
  // back buffer.
  HRESULT CreateDeviceFromD3D(const RenderTarget* target, D3DCOLORMODEL colorModel, Device** out);
  HRESULT CreateViewport(Device* device, Frame* camera, std::uint32_t x, std::uint32_t y,
                         std::uint32_t width, std::uint32_t height, Viewport** out);

 private:
  ~Engine() override = default;
};

// Makes an engine with one reference for the caller.
HRESULT Direct3DRMCreate(Engine** out);

}  // namespace rm
