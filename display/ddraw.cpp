/*
 * Sets up windowed drawing: Open makes the DirectDraw object, then SetUpWindow makes the primary,
 * the back buffer, the clipper and, below 16 bits per pixel, the palette. Both begin by dropping
 * the surfaces of an earlier setup, so pointers to them don't survive either call. During setup a
 * part's failure is copied into this object's lastResult, where the caller finds it.
 */
#include "display/ddraw.h"

#include "platform/dd/driver.h"

IMPLEMENT_DYNAMIC(CDirectDraw, CDDObject)

CDirectDraw::~CDirectDraw() {
  ReleaseSurfaces();
  draw = nullptr;
}

bool CDirectDraw::Open() {
  ReleaseSurfaces();
  if (draw) return true;
  CDDEngine& engine = CDDEngine::Get();
  bool made = engine.DirectDrawCreate(draw.Out());
  lastResult = engine.lastResult;
  return made;
}

void CDirectDraw::ReleaseSurfaces() {
  primary.reset();
  backBuffer.reset();
  clipper.reset();
  palette.reset();
  // The flag describes the back buffer just deleted, so it is cleared with it.
  backBufferInSystemMemory = 0;
}

bool CDirectDraw::SetUpWindow(QWidget* window, int width, int height) {
  ReleaseSurfaces();
  if (!draw) return Store(E_POINTER);
  if (!Store(draw->SetCooperativeLevel(window, dd::DDSCL_NORMAL))) return false;

  dd::DDSURFACEDESC desc;
  desc.dwSize = dd::DDSURFACEDESC_SIZE;
  desc.dwFlags = dd::DDSD_CAPS;
  desc.ddsCaps.dwCaps = dd::DDSCAPS_PRIMARYSURFACE;
  primary = std::make_unique<CDDSurface>();
  if (!primary->Create(*this, desc)) return Store(primary->lastResult);

  desc.dwFlags = dd::DDSD_CAPS | dd::DDSD_HEIGHT | dd::DDSD_WIDTH;
  // A negative size becomes 0; cast straight to the unsigned type, -1 would turn into a huge
  // width.
  desc.dwWidth = width > 0 ? static_cast<dd::DWORD>(width) : 0;
  desc.dwHeight = height > 0 ? static_cast<dd::DWORD>(height) : 0;
  desc.ddsCaps.dwCaps = dd::DDSCAPS_OFFSCREENPLAIN | dd::DDSCAPS_3DDEVICE;
  backBuffer = std::make_unique<CDDSurface>();
  if (!backBuffer->Create(*this, desc)) {
    // The result is saved and the primary dropped, so this failure leaves no primary without a
    // back buffer.
    Store(backBuffer->lastResult);
    primary.reset();
    return false;
  }

  clipper = std::make_unique<CDDClipper>();
  if (!clipper->Create(*this, window)) return Store(clipper->lastResult);
  if (!primary->SetClipper(*clipper)) return Store(primary->lastResult);

  dd::DDSURFACEDESC back;
  backBuffer->GetDescription(&back);
  if (!(back.ddsCaps.dwCaps & dd::DDSCAPS_VIDEOMEMORY)) backBufferInSystemMemory = 1;
  backBuffer->GetDescription(&back);
  // At 16 bits or more the setup is complete and the palette stays null; an 8-bit display goes on
  // below.
  if (back.ddpfPixelFormat.dwRGBBitCount >= 16) return Store(S_OK);

  // A palette display: the system's colours, the fixed ones kept away from the renderer.
  dd::PALETTEENTRY entries[256];
  dd::GetSystemPaletteEntries(0, 256, entries);
  for (dd::DWORD i = 0; i < 256; ++i) {
    const bool fixed = i < dd::STATIC_COLORS || i >= 256 - dd::STATIC_COLORS;
    entries[i].flags = fixed ? dd::D3DPAL_READONLY : dd::PC_RESERVED;
  }
  palette = std::make_unique<CDDPalette>();
  if (!palette->Create(*this, dd::DDPCAPS_8BIT | dd::DDPCAPS_INITIALIZE, entries))
    return Store(palette->lastResult);
  if (!primary->SetPalette(*palette)) return Store(primary->lastResult);
  return Store(backBuffer->SetPalette(*palette) ? S_OK : backBuffer->lastResult);
}

bool CDirectDraw::GetDriverCaps(dd::DDCAPS* driverCaps, dd::DDCAPS* emulationCaps) {
  // Each record given is reset and sized before the check for a DirectDraw object, so on E_POINTER
  // the caller holds fresh records.
  for (dd::DDCAPS* caps : {driverCaps, emulationCaps}) {
    if (!caps) continue;
    *caps = dd::DDCAPS{};
    caps->dwSize = dd::DDCAPS_SIZE;
  }
  if (!draw) return Store(E_POINTER);
  return Store(draw->GetCaps(driverCaps, emulationCaps));
}

void CDirectDraw::ActivatePalette(bool active) {
  if (active && palette && primary) primary->SetPalette(*palette);
}
