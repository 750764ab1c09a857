#pragma once
// The Direct3D side of a DirectDraw object: device enumeration, and the immediate-mode device
// of a 3D colour buffer, which hands the retained-mode engine its render target.
#include "platform/dd/object.h"
#include "platform/dd/surface.h"
#include "platform/dd/types.h"
#include "platform/rm/types.h"

namespace dd {

class Direct3D final : public Object {
 public:
  // Calls back once for every device the driver reports, until the callback answers
  // D3DENUMRET_CANCEL.
  HRESULT EnumDevices(LPD3DENUMDEVICESCALLBACK callback, void* context);

 private:
  friend class DirectDraw;
  explicit Direct3D(Driver* driver) : Object(Kind::Direct3D, driver) {}
  ~Direct3D() override = default;
};

class Direct3DDevice final : public Object {
 public:
  // The colour buffer of the surface the device was obtained from: its memory, size, pitch,
  // format and (8 bits) palette. The memory lives while the device does.
  HRESULT GetRenderTarget(rm::RenderTarget* out) const;
  const GUID& GetDeviceId() const { return deviceId; }
  Surface* GetSurface() const { return surface.Get(); }

 private:
  friend class Surface;
  Direct3DDevice(Driver* driver, Surface* surface, const GUID& deviceId)
      : Object(Kind::Device, driver), deviceId(deviceId) {
    this->surface.Reset(surface);
  }
  ~Direct3DDevice() override = default;

  GUID deviceId;
  Link<Surface> surface;
};

}  // namespace dd
