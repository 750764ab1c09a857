/*
 * Makes clippers, palettes and surfaces through the DirectDraw object that CDirectDraw holds, so
 * that object has to exist first. A call that needs it, or a surface, and finds none stores
 * E_POINTER and gives false, apart from the description calls. The surface re-reads its cached
 * description after it is made and after a clipper or another surface is set on it; setting a
 * palette or blitting leaves the cache as it is.
 */
#include "display/dd_surface.h"

#include "display/ddraw.h"

IMPLEMENT_DYNAMIC(CDDClipper, CDDObject)
IMPLEMENT_DYNAMIC(CDDPalette, CDDObject)
IMPLEMENT_DYNAMIC(CDDSurface, CDDObject)

CDDClipper::~CDDClipper() {
  clipper = nullptr;
}

bool CDDClipper::Create(CDirectDraw& draw, QWidget* window) {
  if (!draw.draw) return Store(E_POINTER);
  if (!Store(draw.draw->CreateClipper(0, clipper.Out(), nullptr))) return false;
  // The clipper is already held here and stays held if binding it to the window fails.
  return Store(clipper->SetHWnd(0, window));
}

CDDPalette::~CDDPalette() {
  palette = nullptr;
}

bool CDDPalette::Create(CDirectDraw& draw, dd::DWORD caps, const dd::PALETTEENTRY* entries) {
  palette = nullptr;
  if (!draw.draw) return Store(E_POINTER);
  return Store(draw.draw->CreatePalette(caps, entries, palette.Out(), nullptr));
}

CDDSurface::CDDSurface() {
  description.dwSize = dd::DDSURFACEDESC_SIZE;
}

CDDSurface::~CDDSurface() {
  surface = nullptr;
}

bool CDDSurface::Create(CDirectDraw& draw, const dd::DDSURFACEDESC& desc) {
  surface = nullptr;
  if (!draw.draw) return Store(E_POINTER);
  if (!Store(draw.draw->CreateSurface(&desc, surface.Out(), nullptr))) return false;
  RefreshDescription();
  return true;
}

void CDDSurface::RefreshDescription() {
  description = dd::DDSURFACEDESC{};
  // DirectDraw checks the record's size before filling it in, so it is set again after the reset.
  description.dwSize = dd::DDSURFACEDESC_SIZE;
  if (surface) Store(surface->GetSurfaceDesc(&description));
}

bool CDDSurface::GetDescription(dd::DDSURFACEDESC* out) {
  if (!surface || !out) return false;
  // Asks the surface again before copying, which also overwrites lastResult.
  RefreshDescription();
  *out = description;
  return true;
}

bool CDDSurface::SetClipper(CDDClipper& clipper) {
  if (!surface) return Store(E_POINTER);
  if (!Store(surface->SetClipper(clipper.clipper.Get()))) return false;
  RefreshDescription();
  return true;
}

bool CDDSurface::SetPalette(CDDPalette& palette) {
  if (!surface) return Store(E_POINTER);
  return Store(surface->SetPalette(palette.palette.Get()));
}

bool CDDSurface::AttachSurface(CDDSurface& attached) {
  if (!surface) return Store(E_POINTER);
  if (!Store(surface->AddAttachedSurface(attached.surface.Get()))) return false;
  RefreshDescription();
  return true;
}

bool CDDSurface::Blt(const dd::RECT* destRect, CDDSurface& source, const dd::RECT* sourceRect,
                     dd::DWORD flags, dd::DDBLTFX* effects) {
  if (!surface) return Store(E_POINTER);
  return Store(surface->Blt(destRect, source.surface.Get(), sourceRect, flags, effects));
}
