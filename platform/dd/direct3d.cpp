/*
 * Walks the driver's device reports for a caller's callback, and passes a device's render target
 * request on to its surface.
 */
#include "platform/dd/direct3d.h"

#include "platform/dd/driver.h"

namespace dd {

HRESULT Direct3D::EnumDevices(LPD3DENUMDEVICESCALLBACK callback, void* context) {
  if (!callback) return DDERR_INVALIDPARAMS;
  for (DeviceReport& report : driver->GetDevices()) {
    // The pointers reach into a temporary list that is gone once EnumDevices returns.
    if (callback(&report.guid, report.description.c_str(), report.name.c_str(), &report.hardware,
                 &report.emulation, context) == D3DENUMRET_CANCEL)
      break;
  }
  return S_OK;
}

HRESULT Direct3DDevice::GetRenderTarget(rm::RenderTarget* out) const {
  if (!out) return E_POINTER;
  return surface->DescribeTarget(out);
}

}  // namespace dd
