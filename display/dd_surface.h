#pragma once
// A surface wrapper with the surface's description cached, and the clipper and palette
// wrappers that are set on surfaces.
#include <QWidget>

#include "display/dd_object.h"
#include "platform/dd/object.h"
#include "platform/dd/types.h"

class CDirectDraw;

class CDDClipper : public CDDObject {
  DECLARE_DYNAMIC(CDDClipper)

 public:
  ~CDDClipper() override;
  // A clipper confining blits to the window.
  bool Create(CDirectDraw& draw, QWidget* window);

  dd::Ref<dd::Clipper> clipper;
};

class CDDPalette : public CDDObject {
  DECLARE_DYNAMIC(CDDPalette)

 public:
  ~CDDPalette() override;
  // Releases any palette held and makes one from the 256 entries.
  bool Create(CDirectDraw& draw, dd::DWORD caps, const dd::PALETTEENTRY* entries);

  dd::Ref<dd::Palette> palette;
};

class CDDSurface : public CDDObject {
  DECLARE_DYNAMIC(CDDSurface)

 public:
  CDDSurface();
  ~CDDSurface() override;

  // Releases any surface held and makes one from the description.
  bool Create(CDirectDraw& draw, const dd::DDSURFACEDESC& desc);
  void RefreshDescription();
  // False when no surface exists.
  bool GetDescription(dd::DDSURFACEDESC* out);
  bool SetClipper(CDDClipper& clipper);
  bool SetPalette(CDDPalette& palette);
  bool AttachSurface(CDDSurface& attached);
  bool Blt(const dd::RECT* destRect, CDDSurface& source, const dd::RECT* sourceRect,
           dd::DWORD flags, dd::DDBLTFX* effects);

  dd::DDSURFACEDESC description;
  dd::Ref<dd::Surface> surface;
};
