/*
 * Chooses a Direct3D device for the back buffer and makes the Z-buffer it needs. Attach comes
 * first and takes the interface from the DirectDraw object; CreateDevice then lists the devices,
 * picks hardware or emulation, attaches a Z-buffer and asks the back buffer for the device, after
 * which GetRenderTarget can answer. The CDirectDraw is kept as a plain pointer and must outlive
 * its use here.
 */
#include "display/direct3d.h"

IMPLEMENT_DYNAMIC(CDirect3D, CDDObject)

namespace {

struct DeviceCandidate {
  dd::GUID id{};
  dd::D3DDEVICEDESC desc{};
  // A colour model of 0 marks a side for which no device was noted.
  bool Found() const { return desc.dcmColorModel != 0; }
};

struct DeviceSearch {
  dd::DWORD colorModel;
  DeviceCandidate hardware;
  DeviceCandidate emulation;
};

// Keeps going to the end, so the last matching device wins on each side.
HRESULT NoteDevice(dd::GUID* id, const char*, const char*, dd::D3DDEVICEDESC* hardware,
                   dd::D3DDEVICEDESC* emulation, void* context) {
  // The context is the DeviceSearch that CreateDevice passes in, which also carries the colour
  // model to match.
  auto* search = static_cast<DeviceSearch*>(context);
  if (id && hardware && hardware->dcmColorModel == search->colorModel)
    search->hardware = {*id, *hardware};
  if (id && emulation && emulation->dcmColorModel == search->colorModel)
    search->emulation = {*id, *emulation};
  return dd::D3DENUMRET_OK;
}

// The deepest depth the driver's set of Z-buffer depths allows; 16 when it names none.
dd::DWORD DeepestZDepth(dd::DWORD depths) {
  constexpr struct {
    dd::DWORD bit, depth;
  } order[] = {{dd::DDBD_32, 32}, {dd::DDBD_24, 24}, {dd::DDBD_16, 16}, {dd::DDBD_8, 8},
               {dd::DDBD_4, 4},   {dd::DDBD_2, 2},   {dd::DDBD_1, 1}};
  // Ordered from deep to shallow, so the first match wins: a set with the 16 and 24 bits gives 24.
  for (const auto& entry : order)
    if (depths & entry.bit) return entry.depth;
  return 16;
}

}  // namespace

CDirect3D::~CDirect3D() {
  ReleaseAll();
}

void CDirect3D::ReleaseAll() {
  zBuffer.reset();
  device = nullptr;
  direct3d = nullptr;
}

bool CDirect3D::Attach(CDirectDraw& newDraw) {
  ReleaseAll();
  draw = &newDraw;
  if (!draw->draw) return Store(E_POINTER);
  return Store(draw->draw->QueryInterface(dd::IID_IDirect3D, direct3d.Out()));
}

bool CDirect3D::CreateDevice(rm::D3DCOLORMODEL colorModel) {
  if (!direct3d || !draw) return Store(E_POINTER);
  DeviceSearch search{static_cast<dd::DWORD>(colorModel), {}, {}};
  if (!Store(direct3d->EnumDevices(NoteDevice, &search))) return false;
  if (!search.hardware.Found() && !search.emulation.Found()) return Store(E_FAIL);

  const DeviceCandidate* chosen;
  dd::DWORD depth = 16;
  dd::DWORD memory = dd::DDSCAPS_SYSTEMMEMORY;
  // Hardware needs both a matching device and a back buffer in video memory; otherwise the
  // emulation is used, with a 16-bit Z-buffer in system memory.
  if (search.hardware.Found() && !draw->backBufferInSystemMemory) {
    dd::DDCAPS caps;
    if (!draw->GetDriverCaps(&caps, nullptr)) return Store(draw->lastResult);
    depth = DeepestZDepth(caps.dwZBufferBitDepths);
    memory = dd::DDSCAPS_VIDEOMEMORY;
    chosen = &search.hardware;
  } else {
    // A back buffer in system memory can only be drawn by the emulation.
    if (!search.emulation.Found()) return Store(E_FAIL);
    chosen = &search.emulation;
  }

  // The Z-buffer is attached before the device is asked for, since a Direct3D device takes up the
  // depth buffer its target has when it is made.
  if (!CreateZBuffer(depth, memory)) return false;
  return Store(draw->backBuffer->surface->QueryInterface(chosen->id, device.Out()));
}

bool CDirect3D::CreateZBuffer(dd::DWORD depth, dd::DWORD memoryCaps) {
  if (!draw || !draw->backBuffer || !draw->backBuffer->surface) return Store(E_POINTER);
  dd::DDSURFACEDESC back;
  draw->backBuffer->GetDescription(&back);

  dd::DDSURFACEDESC desc;
  desc.dwSize = dd::DDSURFACEDESC_SIZE;
  desc.dwFlags = dd::DDSD_CAPS | dd::DDSD_HEIGHT | dd::DDSD_WIDTH | dd::DDSD_ZBUFFERBITDEPTH;
  // A Z-buffer has to match the size of the surface it is attached to.
  desc.dwWidth = back.dwWidth;
  desc.dwHeight = back.dwHeight;
  desc.dwZBufferBitDepth = depth;
  desc.ddsCaps.dwCaps = memoryCaps | dd::DDSCAPS_ZBUFFER;
  zBuffer = std::make_unique<CDDSurface>();
  if (!zBuffer->Create(*draw, desc)) return Store(zBuffer->lastResult);
  if (!draw->backBuffer->AttachSurface(*zBuffer)) return Store(draw->backBuffer->lastResult);
  return Store(S_OK);
}

bool CDirect3D::GetRenderTarget(rm::RenderTarget* out) {
  if (!device || !out) return Store(E_POINTER);
  return Store(device->GetRenderTarget(out));
}
