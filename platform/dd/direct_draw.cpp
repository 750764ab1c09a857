/*
 * Makes the layer's objects, checking each request before anything is allocated. A creating call
 * first sets the caller's out pointer to null, so a later refusal leaves null there, and success
 * hands over an object with one reference for the caller. Surfaces need SetCooperativeLevel first.
 * CreateSurface sorts the request by kind and starts a description from the frozen display mode;
 * CreateMemorySurface then adds size, pitch, placement and memory.
 */
#include "platform/dd/direct_draw.h"

#include <cstdlib>

#include "platform/dd/pixel_format.h"

namespace dd {
namespace {

// CreateSurface masks the caps with these and compares the result with single bits, so a request
// for no kind or for two kinds matches no branch and is refused.
constexpr DWORD KIND_CAPS = DDSCAPS_PRIMARYSURFACE | DDSCAPS_OFFSCREENPLAIN | DDSCAPS_ZBUFFER;
constexpr DWORD MEMORY_CAPS = DDSCAPS_SYSTEMMEMORY | DDSCAPS_VIDEOMEMORY;
constexpr DWORD SIZE_FLAGS = DDSD_WIDTH | DDSD_HEIGHT;

template <class T>
HRESULT StartOut(T** out, void* outer) {
  if (!out) return E_POINTER;
  *out = nullptr;
  return outer ? DDERR_NOAGGREGATION : S_OK;
}

}  // namespace

HRESULT DirectDrawCreate(const GUID* driverId, DirectDraw** out, void* outer) {
  HRESULT hr = StartOut(out, outer);
  if (FAILED(hr)) return hr;
  if (driverId) return DDERR_UNSUPPORTED;  // only the active display exists
  *out = new DirectDraw(&CurrentDriver());
  return S_OK;
}

HRESULT DirectDraw::SetCooperativeLevel(QWidget*, DWORD flags) {
  if (flags != DDSCL_NORMAL) return DDERR_UNSUPPORTED;
  cooperativeLevelSet = true;
  return S_OK;
}

HRESULT DirectDraw::CreateSurface(const DDSURFACEDESC* asked, Surface** out, void* outer) {
  HRESULT hr = StartOut(out, outer);
  if (FAILED(hr)) return hr;
  if (!asked) return E_POINTER;
  if (asked->dwSize != DDSURFACEDESC_SIZE || !(asked->dwFlags & DDSD_CAPS))
    return DDERR_INVALIDPARAMS;
  if (!cooperativeLevelSet) return DDERR_NOCOOPERATIVELEVELSET;
  const DWORD caps = asked->ddsCaps.dwCaps;
  const DWORD kind = caps & KIND_CAPS;
  if ((caps & MEMORY_CAPS) == MEMORY_CAPS) return DDERR_INVALIDCAPS;

  DDSURFACEDESC desc;
  desc.dwSize = DDSURFACEDESC_SIZE;
  desc.dwFlags = DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT | DDSD_PITCH | DDSD_PIXELFORMAT;
  desc.ddpfPixelFormat = PixelFormatOf(mode);
  if (kind == DDSCAPS_PRIMARYSURFACE) {
    // Only video memory may be named along with the primary surface, and its size comes from the
    // display mode.
    if (caps & ~(DDSCAPS_PRIMARYSURFACE | DDSCAPS_VIDEOMEMORY)) return DDERR_INVALIDCAPS;
    if (asked->dwFlags & SIZE_FLAGS) return DDERR_INVALIDPARAMS;
    desc.dwWidth = mode.width;
    desc.dwHeight = mode.height;
    desc.ddsCaps.dwCaps = DDSCAPS_PRIMARYSURFACE | DDSCAPS_VIDEOMEMORY;
    *out = new Surface(driver, desc, nullptr);
    return S_OK;
  }
  if (kind == DDSCAPS_OFFSCREENPLAIN) {
    if (caps & ~(DDSCAPS_OFFSCREENPLAIN | DDSCAPS_3DDEVICE | MEMORY_CAPS)) return DDERR_INVALIDCAPS;
    return CreateMemorySurface(*asked, desc, out);
  }
  if (kind == DDSCAPS_ZBUFFER) {
    if (caps & ~(DDSCAPS_ZBUFFER | MEMORY_CAPS)) return DDERR_INVALIDCAPS;
    if (!(asked->dwFlags & DDSD_ZBUFFERBITDEPTH) ||
        DepthBytesPerPixel(asked->dwZBufferBitDepth) == 0)
      return DDERR_INVALIDPARAMS;
    desc.dwFlags = DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT | DDSD_PITCH | DDSD_ZBUFFERBITDEPTH;
    // A depth buffer has no colour layout, so the display's format is cleared and the bit depth
    // describes it.
    desc.ddpfPixelFormat = DDPIXELFORMAT{};
    desc.dwZBufferBitDepth = asked->dwZBufferBitDepth;
    return CreateMemorySurface(*asked, desc, out);
  }
  return DDERR_INVALIDCAPS;
}

HRESULT DirectDraw::CreateMemorySurface(const DDSURFACEDESC& asked, DDSURFACEDESC desc,
                                        Surface** out) {
  if ((asked.dwFlags & SIZE_FLAGS) != SIZE_FLAGS || asked.dwWidth == 0 || asked.dwHeight == 0 ||
      asked.dwWidth > rm::MAX_TARGET_SIDE || asked.dwHeight > rm::MAX_TARGET_SIDE)
    return DDERR_INVALIDPARAMS;
  // A depth buffer's pixel size comes from the requested depth, an offscreen surface's from the
  // display's format.
  const DWORD bytes = (asked.ddsCaps.dwCaps & DDSCAPS_ZBUFFER)
                          ? DepthBytesPerPixel(asked.dwZBufferBitDepth)
                          : BytesPerPixel(desc.ddpfPixelFormat);
  if (bytes == 0) return DDERR_INVALIDPIXELFORMAT;
  desc.dwWidth = asked.dwWidth;
  desc.dwHeight = asked.dwHeight;
  desc.lPitch = static_cast<std::int32_t>(PitchFor(asked.dwWidth, bytes));
  DWORD placement = asked.ddsCaps.dwCaps & MEMORY_CAPS;
  // The caller's choice comes first, then the driver's, then system memory if the driver names
  // neither. The mask keeps other bits of the driver's answer out of the caps.
  if (placement == 0) placement = driver->PlaceSurface(asked) & MEMORY_CAPS;
  if (placement == 0) placement = DDSCAPS_SYSTEMMEMORY;
  desc.ddsCaps.dwCaps = (asked.ddsCaps.dwCaps & ~MEMORY_CAPS) | placement;
  // Widened before the multiplication, so the product is computed in std::size_t.
  const std::size_t size = static_cast<std::size_t>(desc.lPitch) * desc.dwHeight;
  // calloc zeroes the memory, and its null on failure becomes a return code before a Surface is
  // made.
  SurfaceMemory memory(static_cast<std::uint8_t*>(std::calloc(size, 1)));
  if (!memory) return DDERR_OUTOFMEMORY;
  *out = new Surface(driver, desc, std::move(memory));
  return S_OK;
}

HRESULT DirectDraw::CreateClipper(DWORD flags, Clipper** out, void* outer) {
  HRESULT hr = StartOut(out, outer);
  if (FAILED(hr)) return hr;
  if (flags != 0) return DDERR_INVALIDPARAMS;
  *out = new Clipper(driver);
  return S_OK;
}

HRESULT DirectDraw::CreatePalette(DWORD flags, const PALETTEENTRY* entries, Palette** out,
                                  void* outer) {
  HRESULT hr = StartOut(out, outer);
  if (FAILED(hr)) return hr;
  if ((flags & DDPCAPS_8BIT) == 0 || (flags & ~(DDPCAPS_8BIT | DDPCAPS_INITIALIZE)) != 0)
    return DDERR_UNSUPPORTED;
  if ((flags & DDPCAPS_INITIALIZE) && !entries) return DDERR_INVALIDPARAMS;
  auto* palette = new Palette(driver, flags);
  // The result can be dropped: the flags are 0, the range is exactly the 256 entries and the
  // pointer was checked above.
  if (flags & DDPCAPS_INITIALIZE) palette->SetEntries(0, 0, 256, entries);
  *out = palette;
  return S_OK;
}

HRESULT DirectDraw::GetCaps(DDCAPS* driverCaps, DDCAPS* emulationCaps) {
  if (!driverCaps && !emulationCaps) return DDERR_INVALIDPARAMS;
  // Both sizes are checked before the driver writes, so a refused call leaves both records as they
  // were.
  for (DDCAPS* caps : {driverCaps, emulationCaps}) {
    if (caps && caps->dwSize != DDCAPS_SIZE) return DDERR_INVALIDPARAMS;
  }
  driver->GetCaps(driverCaps, emulationCaps);
  return S_OK;
}

HRESULT DirectDraw::QueryInterface(const GUID& iid, Direct3D** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  if (!(iid == IID_IDirect3D)) return E_NOINTERFACE;
  *out = new Direct3D(driver);
  return S_OK;
}

}  // namespace dd
