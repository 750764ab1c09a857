#pragma once
// The DirectDraw wrapper: the DirectDraw object, a windowed primary surface, the window-sized
// back buffer the renderer draws into, the clipper bound to the window and, on 8-bit displays,
// the palette. It also takes the snapshot of the back buffer that the 3D window paints while
// the program is in the background.
#include <QImage>
#include <QList>
#include <QWidget>
#include <cstdint>
#include <memory>

#include "display/dd_object.h"
#include "display/dd_surface.h"

class CDirectDraw : public CDDObject {
  DECLARE_DYNAMIC(CDirectDraw)

 public:
  ~CDirectDraw() override;

  // Drops the surfaces; makes the DirectDraw object unless one is held already.
  bool Open();
  // Primary, back buffer (width x height), clipper for the window and, below 16 bits per pixel,
  // the palette. Whatever was made before a failing step stays until the next release.
  bool SetUpWindow(QWidget* window, int width, int height);
  // Deletes primary, back buffer, clipper and palette, in this order; the DirectDraw object
  // stays.
  void ReleaseSurfaces();
  // Either record may be null.
  bool GetDriverCaps(dd::DDCAPS* driverCaps, dd::DDCAPS* emulationCaps);
  // On activation puts the palette back on the primary; nothing on deactivation.
  void ActivatePalette(bool active);

  // The palette's 256 colours as a colour table, or null when there is no palette.
  std::unique_ptr<QList<QRgb>> SnapshotPalette();
  // A copy of the back buffer as last rendered, or null.
  std::unique_ptr<QImage> SnapshotBitmap();
  // The back buffer copied into an image laid out like a device-independent bitmap: 8-bit
  // indices with the palette as colour table, 16-bit 5-5-5, 24-bit blue-green-red, and 32-bit
  // XRGB. A null image on failure. `bits`, when given, gets the image's pixels (null first).
  QImage CopyBackBufferToDib(std::uint8_t** bits = nullptr);

  dd::Ref<dd::DirectDraw> draw;
  std::unique_ptr<CDDSurface> primary;
  std::unique_ptr<CDDSurface> backBuffer;
  std::unique_ptr<CDDClipper> clipper;
  std::unique_ptr<CDDPalette> palette;
  // Set when the back buffer was placed outside video memory; the device choice reads it.
  std::uint32_t backBufferInSystemMemory = 0;
};
