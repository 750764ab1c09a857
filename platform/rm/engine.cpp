/*
 * Creates the scene objects and hands each to the caller through an out pointer. The work is left
 * to the constructors, Device::Create and Viewport::Create; what is decided here is argument
 * checks, the supported light types and who holds the first reference.
 */
#include "platform/rm/engine.h"

namespace rm {

HRESULT Direct3DRMCreate(Engine** out) {
  return OutOfMemoryAsResult([&]() -> HRESULT {
    if (!out) return E_POINTER;
    *out = new Engine();
    return S_OK;
  });
}

HRESULT Engine::QueryInterface(const GUID& iid, Engine** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  if (!(iid == IID_IDirect3DRM)) return E_NOINTERFACE;
  // The caller gets a reference of its own, to be released apart from the one used for the call.
  AddRef();
  *out = this;
  return S_OK;
}

HRESULT Engine::CreateFrame(Frame* parent, Frame** out) {
  return OutOfMemoryAsResult([&]() -> HRESULT {
    if (!out) return E_POINTER;
    // The local Ref owns the new frame until Detach passes that reference to the caller; a
    // parent's child list holds a separate one.
    auto frame = Ref<Frame>::Adopt(new Frame());
    if (parent) parent->AddChild(frame.Get());
    *out = frame.Detach();
    return S_OK;
  });
}

HRESULT Engine::CreateMeshBuilder(MeshBuilder** out) {
  return OutOfMemoryAsResult([&]() -> HRESULT {
    if (!out) return E_POINTER;
    *out = new MeshBuilder();
    return S_OK;
  });
}

HRESULT Engine::CreateLightRGB(D3DRMLIGHTTYPE type, D3DVALUE red, D3DVALUE green, D3DVALUE blue,
                               Light** out) {
  return OutOfMemoryAsResult([&]() -> HRESULT {
    if (!out) return E_POINTER;
    *out = nullptr;
    // Known but unsupported types return E_NOTIMPL, while values outside the enumeration fall past
    // the switch to E_INVALIDARG.
    switch (type) {
      case D3DRMLIGHT_AMBIENT:
      case D3DRMLIGHT_DIRECTIONAL:
        *out = new Light(type, {red, green, blue});
        return S_OK;
      case D3DRMLIGHT_POINT:
      case D3DRMLIGHT_SPOT:
      case D3DRMLIGHT_PARALLELPOINT:
        return E_NOTIMPL;
    }
    return E_INVALIDARG;
  });
}

HRESULT Engine::CreateDeviceFromD3D(const RenderTarget* target, D3DCOLORMODEL colorModel,
                                    Device** out) {
  if (!target) return E_POINTER;
  return Device::Create(*target, colorModel, out);
}

HRESULT Engine::CreateViewport(Device* device, Frame* camera, std::uint32_t x, std::uint32_t y,
                               std::uint32_t width, std::uint32_t height, Viewport** out) {
  return OutOfMemoryAsResult(
      [&]() -> HRESULT { return Viewport::Create(device, camera, x, y, width, height, out); });
}

}  // namespace rm
