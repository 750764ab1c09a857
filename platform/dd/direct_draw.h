#pragma once
// The DirectDraw object: the display's format, frozen when the object is made, and the maker
// of surfaces, clippers, palettes and the Direct3D object.
#include <QWidget>

#include "platform/dd/clipper.h"
#include "platform/dd/direct3d.h"
#include "platform/dd/driver.h"
#include "platform/dd/object.h"
#include "platform/dd/palette.h"
#include "platform/dd/surface.h"
#include "platform/dd/types.h"

namespace dd {

class DirectDraw final : public Object {
 public:
  // Only DDSCL_NORMAL (a window on the desktop) is offered. Surfaces are made after this.
  HRESULT SetCooperativeLevel(QWidget* window, DWORD flags);
  // DDSD_CAPS with exactly one of: DDSCAPS_PRIMARYSURFACE (no size given);
  // DDSCAPS_OFFSCREENPLAIN, optionally with DDSCAPS_3DDEVICE (width and height from 1 to
  // rm::MAX_TARGET_SIDE); DDSCAPS_ZBUFFER (width, height and DDSD_ZBUFFERBITDEPTH of 8, 16, 24
  // or 32). A memory surface may ask for DDSCAPS_SYSTEMMEMORY or DDSCAPS_VIDEOMEMORY; without
  // either the driver places it. New memory is zero.
  HRESULT CreateSurface(const DDSURFACEDESC* desc, Surface** out, void* outer);
  HRESULT CreateClipper(DWORD flags, Clipper** out, void* outer);
  // DDPCAPS_8BIT, with DDPCAPS_INITIALIZE to take the 256 entries given.
  HRESULT CreatePalette(DWORD flags, const PALETTEENTRY* entries, Palette** out, void* outer);
  // Either record may be null, not both; each needs dwSize DDCAPS_SIZE.
  HRESULT GetCaps(DDCAPS* driverCaps, DDCAPS* emulationCaps);
  // IID_IDirect3D gives the Direct3D object.
  HRESULT QueryInterface(const GUID& iid, Direct3D** out);

  const DisplayMode& GetDisplayMode() const { return mode; }

 private:
  friend HRESULT DirectDrawCreate(const GUID* driverId, DirectDraw** out, void* outer);
  explicit DirectDraw(Driver* driver)
      : Object(Kind::DirectDraw, driver), mode(driver->GetDisplayMode()) {}
  ~DirectDraw() override = default;

  HRESULT CreateMemorySurface(const DDSURFACEDESC& asked, DDSURFACEDESC desc, Surface** out);

  DisplayMode mode;
  bool cooperativeLevelSet = false;
};

// The DirectDraw object of the active display (a null driver identifier), made with the
// current driver.
HRESULT DirectDrawCreate(const GUID* driverId, DirectDraw** out, void* outer);

}  // namespace dd
