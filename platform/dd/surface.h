#pragma once
// A surface: the primary (the screen, no memory of its own: blits to it present into the
// widget of its clipper), an off-screen colour buffer in the display's format, or a depth
// buffer.
//
// Coordinates on the primary are screen positions in device pixels; a widget's area there is
// ScreenRectOf(widget) (platform/dd/present.h).
#include <QImage>
#include <QObject>
#include <QPointer>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/dd/clipper.h"
#include "platform/dd/object.h"
#include "platform/dd/palette.h"
#include "platform/dd/types.h"
#include "platform/rm/types.h"

namespace dd {

class Direct3DDevice;

// Surface memory comes from calloc: a large block is fresh zero pages that take no memory
// until they are written (a depth buffer nothing draws into costs nothing).
struct FreeMemory {
  void operator()(std::uint8_t* bits) const { std::free(bits); }
};
using SurfaceMemory = std::unique_ptr<std::uint8_t[], FreeMemory>;

class Surface final : public Object {
 public:
  // The caller sets dwSize to DDSURFACEDESC_SIZE. Gives size, pitch, pixel format (or Z depth)
  // and capabilities; lpSurface stays null.
  HRESULT GetSurfaceDesc(DDSURFACEDESC* out) const;
  // The whole surface (null rectangle) or a part; `out` gets the description with lpSurface at
  // the rectangle's top-left pixel. Flags: 0 or DDLOCK_WAIT; the event must be null. The
  // primary has no memory to lock.
  HRESULT Lock(const RECT* rect, DDSURFACEDESC* out, DWORD flags, void* event);
  HRESULT Unlock(void* bits);
  // Copies the source rectangle here (null rectangles: whole surfaces), same size, same pixel
  // format. Onto the primary it presents into the clipper's widget, clipped to it, and waits
  // for the next display frame first. Flags: 0 or DDBLT_WAIT.
  HRESULT Blt(const RECT* destRect, Surface* source, const RECT* sourceRect, DWORD flags,
              DDBLTFX* effects);
  // A depth buffer of this surface's size onto a 3D-device colour buffer; one at most.
  HRESULT AddAttachedSurface(Surface* attached);
  HRESULT SetClipper(Clipper* clipper);
  // Only surfaces of palette indices take a palette; null takes it away.
  HRESULT SetPalette(Palette* palette);
  // The palette set on the surface, with a reference for the caller.
  HRESULT GetPalette(Palette** out) const;
  // The immediate-mode device of one of the devices the driver enumerates, on a surface made
  // with DDSCAPS_3DDEVICE.
  HRESULT QueryInterface(const GUID& deviceId, Direct3DDevice** out);

  DWORD GetCaps() const { return desc.ddsCaps.dwCaps; }
  Surface* AttachedZBuffer() const { return zBuffer.Get(); }

  // For presenting. The colour pixels of `area` as an image that borrows this surface's
  // memory, in its format (palette indices without a colour table); null for the primary and
  // depth buffers. Valid while the surface lives; read it only between BeginPaint and
  // EndPaint, which hold the surface as a lock does (BeginPaint fails while it is locked).
  QImage BorrowImage(const RECT& area) const;
  bool BeginPaint();
  void EndPaint();
  // The widgets' keepers (present.h) that show this memory itself, read at every paint. Each
  // is told to keep a copy of its own before the memory is written or freed (BeforeWrite).
  void AddViewer(QObject* viewer);
  void RemoveViewer(QObject* viewer);

 private:
  friend class DirectDraw;
  friend class Direct3DDevice;
  Surface(Driver* driver, const DDSURFACEDESC& desc, SurfaceMemory memory)
      : Object(Kind::Surface, driver), desc(desc), memory(std::move(memory)) {}
  ~Surface() override;

  bool IsPrimary() const { return GetCaps() & DDSCAPS_PRIMARYSURFACE; }
  // The one rule for writing into the memory, which every writer passes (a lock, a blit into
  // it, freeing it): a widget that shows the memory keeps a copy of its own first, and a device
  // drawing here learns that its pixels are no longer all its own. The renderer alone writes
  // without it, into its own back buffer, and presents right after (present.h).
  void BeforeWrite();
  HRESULT CopyFrom(const RECT& dest, const Surface& source, const RECT& from);
  HRESULT Present(const RECT& dest, Surface& source, const RECT& from);
  // The colour buffer as a render target (for the device).
  HRESULT DescribeTarget(rm::RenderTarget* out) const;

  DDSURFACEDESC desc;  // everything but lpSurface
  SurfaceMemory memory;
  bool locked = false;
  std::uint32_t writes = 0;  // locks and blits into the memory, for a device drawing there
  std::vector<QPointer<QObject>> viewers;
  Link<Clipper> clipper;
  Link<Palette> palette;
  Link<Surface> zBuffer;
};

}  // namespace dd
