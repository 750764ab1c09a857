/*
 * Checks each request against the surface's size, format and lock state, then works on its pixel
 * memory or, for the primary, passes the picture on to a widget. A blit is validated in Blt and
 * then splits: onto the primary it goes through Present to PresentSurface, elsewhere through
 * CopyFrom. Lock, CopyFrom and the destructor first call BeforeWrite, which lets viewers save the
 * old pixels and counts the write for a device drawing here. Lock/Unlock and BeginPaint/EndPaint
 * share one flag, so a paint and a lock exclude each other.
 */
#include "platform/dd/surface.h"

#include <cstring>

#include "platform/dd/direct3d.h"
#include "platform/dd/driver.h"
#include "platform/dd/pixel_format.h"
#include "platform/dd/present.h"

namespace dd {
namespace {

// The asked rectangle within a width x height surface (null: all of it), or false.
bool ResolveRect(const RECT* asked, DWORD width, DWORD height, RECT* out) {
  if (!asked) {
    *out = {0, 0, static_cast<std::int32_t>(width), static_cast<std::int32_t>(height)};
    return true;
  }
  // Negative edges are refused before right and bottom are cast to unsigned, and an empty
  // rectangle fails too. Right and bottom are exclusive: on a 640 wide surface right = 640 passes
  // and 641 fails.
  if (asked->left < 0 || asked->top < 0 || asked->left >= asked->right ||
      asked->top >= asked->bottom || static_cast<DWORD>(asked->right) > width ||
      static_cast<DWORD>(asked->bottom) > height)
    return false;
  *out = *asked;
  return true;
}

bool SameSize(const RECT& a, const RECT& b) {
  return a.right - a.left == b.right - b.left && a.bottom - a.top == b.bottom - b.top;
}

DWORD BytesPerPixelOf(const DDSURFACEDESC& desc) {
  // A depth buffer's pixel size comes from its Z bit depth, not from the pixel format.
  if (desc.ddsCaps.dwCaps & DDSCAPS_ZBUFFER) return DepthBytesPerPixel(desc.dwZBufferBitDepth);
  return BytesPerPixel(desc.ddpfPixelFormat);
}

}  // namespace

HRESULT Surface::GetSurfaceDesc(DDSURFACEDESC* out) const {
  if (!out) return E_POINTER;
  // The caller must set dwSize before the call; on a mismatch the record is left untouched.
  if (out->dwSize != DDSURFACEDESC_SIZE) return DDERR_INVALIDPARAMS;
  *out = desc;
  return S_OK;
}

HRESULT Surface::Lock(const RECT* rect, DDSURFACEDESC* out, DWORD flags, void* event) {
  if (!out) return E_POINTER;
  if (out->dwSize != DDSURFACEDESC_SIZE || (flags & ~DDLOCK_WAIT) != 0 || event != nullptr)
    return DDERR_INVALIDPARAMS;
  if (!memory) return DDERR_UNSUPPORTED;
  // DDLOCK_WAIT is accepted but does not wait: a held surface is refused at once.
  if (locked) return DDERR_SURFACEBUSY;
  RECT area;
  if (!ResolveRect(rect, desc.dwWidth, desc.dwHeight, &area)) return DDERR_INVALIDRECT;
  // Whoever locks may write.
  BeforeWrite();
  *out = desc;
  out->dwFlags |= DDSD_LPSURFACE;
  // Rows are lPitch bytes apart, which may exceed the width. With a pitch of 2560 and 4 bytes per
  // pixel, top 2 and left 3 give 2 * 2560 + 3 * 4 = 5132.
  out->lpSurface = memory.get() + static_cast<std::size_t>(area.top) * desc.lPitch +
                   static_cast<std::size_t>(area.left) * BytesPerPixelOf(desc);
  // Set after BeforeWrite, because BeginPaint fails once the flag is up and a viewer could then no
  // longer read the old pixels for its copy.
  locked = true;
  return S_OK;
}

HRESULT Surface::Unlock(void*) {
  if (!locked) return DDERR_NOTLOCKED;
  // The flag does not record who set it, so a holder must release no hold but its own.
  locked = false;
  return S_OK;
}

HRESULT Surface::Blt(const RECT* destRect, Surface* source, const RECT* sourceRect, DWORD flags,
                     DDBLTFX*) {
  if (!source) return DDERR_INVALIDPARAMS;
  if ((flags & ~DDBLT_WAIT) != 0) return DDERR_UNSUPPORTED;
  // The primary has no memory, so it can be a destination but not a source.
  if (!source->memory || (source->GetCaps() & DDSCAPS_ZBUFFER)) return DDERR_UNSUPPORTED;
  if (locked || source->locked) return DDERR_SURFACEBUSY;
  RECT from;
  if (!ResolveRect(sourceRect, source->desc.dwWidth, source->desc.dwHeight, &from))
    return DDERR_INVALIDRECT;
  if (IsPrimary()) {
    // The screen has no edges of ours to respect: the clipper's widget bounds what is shown.
    RECT dest = destRect ? *destRect
                         : RECT{0, 0, static_cast<std::int32_t>(desc.dwWidth),
                                static_cast<std::int32_t>(desc.dwHeight)};
    // The destination may lie partly off the screen: {-100, 50, 540, 530} is still 640 x 480 and
    // matches a source of that size.
    if (!SameSize(dest, from)) return DDERR_NOSTRETCHHW;
    return Present(dest, *source, from);
  }
  RECT dest;
  if (!ResolveRect(destRect, desc.dwWidth, desc.dwHeight, &dest)) return DDERR_INVALIDRECT;
  if (!SameSize(dest, from)) return DDERR_NOSTRETCHHW;
  return CopyFrom(dest, *source, from);
}

HRESULT Surface::CopyFrom(const RECT& dest, const Surface& source, const RECT& from) {
  // Blt has already checked both rectangles, their equal size and the locks; the copy relies on
  // that and does no bounds checks.
  if (!memory || (GetCaps() & DDSCAPS_ZBUFFER)) return DDERR_UNSUPPORTED;
  if (!SameFormat(desc.ddpfPixelFormat, source.desc.ddpfPixelFormat))
    return DDERR_INVALIDPIXELFORMAT;
  const DWORD bytes = BytesPerPixel(desc.ddpfPixelFormat);
  const std::size_t rowBytes = static_cast<std::size_t>(from.right - from.left) * bytes;
  const std::int32_t rows = from.bottom - from.top;
  // Within one surface, a copy downwards goes bottom row first so it reads before it writes.
  const bool upwards = &source == this && dest.top > from.top;
  // Comes after the refusals, so a rejected copy neither detaches viewers nor counts as a write.
  BeforeWrite();
  for (std::int32_t step = 0; step < rows; ++step) {
    // Moving 3 rows from top 0 to top 1 within one surface takes rows 2, 1, 0; in the order 0, 1,
    // 2 row 0 would overwrite row 1 before it was read.
    const std::int32_t row = upwards ? rows - 1 - step : step;
    const std::uint8_t* in = source.memory.get() +
                             static_cast<std::size_t>(from.top + row) * source.desc.lPitch +
                             static_cast<std::size_t>(from.left) * bytes;
    std::uint8_t* out = memory.get() + static_cast<std::size_t>(dest.top + row) * desc.lPitch +
                        static_cast<std::size_t>(dest.left) * bytes;
    // memmove rather than memcpy, since a sideways move within one surface can overlap inside a
    // row.
    std::memmove(out, in, rowBytes);
  }
  return S_OK;
}

HRESULT Surface::Present(const RECT& dest, Surface& source, const RECT& from) {
  if (!clipper) return DDERR_NOCLIPPERATTACHED;
  QWidget* window = clipper->Window();
  // A clipper can be attached while it has no widget, so this is a separate failure from a missing
  // clipper.
  if (!window) return DDERR_NOHWND;
  if (ImageFormatOf(source.desc.ddpfPixelFormat) == QImage::Format_Invalid)
    return DDERR_INVALIDPIXELFORMAT;
  QList<QRgb> table;
  if (source.desc.ddpfPixelFormat.dwFlags & DDPF_PALETTEINDEXED8) {
    // The screen shows indices through the palette on the primary, else the system's.
    PALETTEENTRY colors[256];
    if (palette)
      palette->GetEntries(0, 0, 256, colors);
    else
      GetSystemPaletteEntries(0, 256, colors);
    // For formats without palette indices the table stays empty.
    table.resize(256);
    for (int i = 0; i < 256; ++i) table[i] = qRgb(colors[i].red, colors[i].green, colors[i].blue);
  }
  // The renderer's XRGB leaves the top byte at 0; Qt copies RGB32 as it lies and the window
  // system ignores that byte, so the pixels go to the screen unconverted.
  return PresentSurface(window, dest, source, from, table);
}

QImage Surface::BorrowImage(const RECT& area) const {
  const QImage::Format format = ImageFormatOf(desc.ddpfPixelFormat);
  if (!memory || (GetCaps() & DDSCAPS_ZBUFFER) || format == QImage::Format_Invalid) return QImage();
  // Writable bits: an image on read-only bits would copy itself to take a colour table.
  std::uint8_t* start = memory.get() + static_cast<std::size_t>(area.top) * desc.lPitch +
                        static_cast<std::size_t>(area.left) * BytesPerPixel(desc.ddpfPixelFormat);
  // The image neither owns nor copies the pixels. Passing the surface's pitch lets a partial area
  // step over the rest of each row. The area is not checked here, so it must lie within the
  // surface.
  return QImage(start, area.right - area.left, area.bottom - area.top, desc.lPitch, format);
}

bool Surface::BeginPaint() {
  // Fails instead of waiting, also when another paint holds the surface; call EndPaint only after
  // a true result.
  if (locked) return false;
  locked = true;
  return true;
}

void Surface::EndPaint() {
  locked = false;
}

void Surface::AddViewer(QObject* viewer) {
  // A viewer is listed once however often it presents, so it is told once per write.
  for (const QPointer<QObject>& v : viewers)
    if (v == viewer) return;
  viewers.emplace_back(viewer);
}

void Surface::RemoveViewer(QObject* viewer) {
  // Entries whose object has been destroyed have turned null and are swept out along with the one
  // asked for.
  std::erase_if(viewers,
                [viewer](const QPointer<QObject>& v) { return v.isNull() || v == viewer; });
}

void Surface::BeforeWrite() {
  // A viewer that keeps its copy stops viewing: the list is taken first.
  const std::vector<QPointer<QObject>> told = std::move(viewers);
  // A moved-from vector has no guaranteed contents, so it is emptied explicitly.
  viewers.clear();
  for (const QPointer<QObject>& viewer : told)
    if (viewer) KeepOwnCopy(viewer);
  // Counted even when nobody views the surface.
  ++writes;
}

Surface::~Surface() {
  // Runs in the destructor's body, while the memory member still exists; the pixels are freed
  // after it.
  BeforeWrite();
}

HRESULT Surface::AddAttachedSurface(Surface* attached) {
  if (!attached || attached == this) return DDERR_INVALIDPARAMS;
  if (!(GetCaps() & DDSCAPS_3DDEVICE) || !(attached->GetCaps() & DDSCAPS_ZBUFFER) ||
      attached->desc.dwWidth != desc.dwWidth || attached->desc.dwHeight != desc.dwHeight)
    return DDERR_CANNOTATTACHSURFACE;
  // A second attach is refused even for the same buffer.
  if (zBuffer) return DDERR_SURFACEALREADYATTACHED;
  zBuffer.Reset(attached);
  return S_OK;
}

HRESULT Surface::SetClipper(Clipper* newClipper) {
  clipper.Reset(newClipper);
  return S_OK;
}

HRESULT Surface::SetPalette(Palette* newPalette) {
  // On the primary the palette colours what Present shows; on a back buffer DescribeTarget needs
  // it.
  if (!(desc.ddpfPixelFormat.dwFlags & DDPF_PALETTEINDEXED8)) return DDERR_INVALIDPIXELFORMAT;
  palette.Reset(newPalette);
  return S_OK;
}

HRESULT Surface::GetPalette(Palette** out) const {
  if (!out) return E_POINTER;
  *out = palette.Get();
  // The null already stored in the out-parameter is the result here, and no reference is taken.
  if (!*out) return DDERR_NOPALETTEATTACHED;
  (*out)->AddRef();
  return S_OK;
}

HRESULT Surface::QueryInterface(const GUID& deviceId, Direct3DDevice** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  if (!(GetCaps() & DDSCAPS_3DDEVICE) || !memory) return E_NOINTERFACE;
  bool known = false;
  for (const DeviceReport& report : driver->GetDevices()) known = known || report.guid == deviceId;
  if (!known) return E_NOINTERFACE;
  rm::RenderTarget target;
  // A trial run whose target is discarded: a palette-index surface without a palette fails here,
  // before a device is created.
  HRESULT hr = DescribeTarget(&target);
  if (FAILED(hr)) return hr;
  *out = new Direct3DDevice(driver, this, deviceId);
  return S_OK;
}

HRESULT Surface::DescribeTarget(rm::RenderTarget* out) const {
  const DDPIXELFORMAT& format = desc.ddpfPixelFormat;
  out->bits = memory.get();
  out->width = desc.dwWidth;
  out->height = desc.dwHeight;
  out->pitch = static_cast<std::uint32_t>(desc.lPitch);
  out->bitsPerPixel = format.dwRGBBitCount;
  out->redMask = format.dwRBitMask;
  out->greenMask = format.dwGBitMask;
  out->blueMask = format.dwBBitMask;
  out->palette = palette ? palette->Entries() : nullptr;
  // The counter's address is handed out, not its value, so the holder sees later writes without
  // asking again. It is valid while the surface lives.
  out->writes = &writes;
  // Checked after the fields are filled, so on this failure the record is complete except for a
  // null palette.
  if ((format.dwFlags & DDPF_PALETTEINDEXED8) && !palette) return DDERR_NOPALETTEATTACHED;
  return S_OK;
}

}  // namespace dd
