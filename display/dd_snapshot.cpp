// The snapshot of the back buffer that the 3D window paints while the program is in the
// background: the palette as a colour table, and the picture as last rendered.
#include <cstring>

#include "display/ddraw.h"

namespace {

QRgb ColorOf(const dd::PALETTEENTRY& entry) {
  return qRgb(entry.red, entry.green, entry.blue);
}

// The right shift that brings a channel's top five bits (all of them, if it has five or fewer)
// into bits 0-4.
int ShiftToFiveBits(dd::DWORD mask) {
  if (mask == 0) return 0;
  int shift = 0;
  while (!(mask & 1)) {
    mask >>= 1;
    ++shift;
  }
  while (mask & ~0x1Fu) {
    mask >>= 1;
    ++shift;
  }
  return shift;
}

// The image format of each depth the snapshot makes; the 16-bit picture is 5-5-5.
QImage::Format SnapshotFormat(int bits) {
  switch (bits) {
    case 8:
      return QImage::Format_Indexed8;
    case 16:
      return QImage::Format_RGB555;
    case 24:
      return QImage::Format_BGR888;
    default:
      return QImage::Format_RGB32;
  }
}

void CopyRows555(const std::uint8_t* source, std::int32_t pitch, const dd::DDPIXELFORMAT& format,
                 QImage& image) {
  const int redShift = ShiftToFiveBits(format.dwRBitMask);
  const int greenShift = ShiftToFiveBits(format.dwGBitMask);
  const int blueShift = ShiftToFiveBits(format.dwBBitMask);
  for (int row = 0; row < image.height(); ++row, source += pitch) {
    auto* out = reinterpret_cast<std::uint16_t*>(image.scanLine(row));
    for (int x = 0; x < image.width(); ++x) {
      std::uint16_t p;
      std::memcpy(&p, source + 2 * x, 2);
      out[x] = static_cast<std::uint16_t>((((p & format.dwRBitMask) >> redShift) & 0x1F) << 10 |
                                          (((p & format.dwGBitMask) >> greenShift) & 0x1F) << 5 |
                                          (((p & format.dwBBitMask) >> blueShift) & 0x1F));
    }
  }
}

}  // namespace

std::unique_ptr<QList<QRgb>> CDirectDraw::SnapshotPalette() {
  if (!palette || !palette->palette) return nullptr;
  dd::PALETTEENTRY entries[256];
  if (!Store(palette->palette->GetEntries(0, 0, 256, entries))) return nullptr;
  // The colours as they are; the renderer's flags do not belong in a copy.
  auto table = std::make_unique<QList<QRgb>>(256);
  for (int i = 0; i < 256; ++i) (*table)[i] = ColorOf(entries[i]);
  return table;
}

std::unique_ptr<QImage> CDirectDraw::SnapshotBitmap() {
  QImage image = CopyBackBufferToDib();
  if (image.isNull()) return nullptr;
  return std::make_unique<QImage>(std::move(image));
}

QImage CDirectDraw::CopyBackBufferToDib(std::uint8_t** bits) {
  if (bits) *bits = nullptr;
  if (!backBuffer || !backBuffer->surface) return QImage();
  dd::Surface& surface = *backBuffer->surface;

  dd::DDSURFACEDESC desc;
  desc.dwSize = dd::DDSURFACEDESC_SIZE;
  if (!Store(surface.Lock(nullptr, &desc, dd::DDLOCK_WAIT, nullptr))) return QImage();
  surface.Unlock(desc.lpSurface);

  const dd::DDPIXELFORMAT& format = desc.ddpfPixelFormat;
  int bitCount = 0;
  if (format.dwFlags & dd::DDPF_PALETTEINDEXED8) {
    bitCount = 8;
  } else if (format.dwFlags & dd::DDPF_RGB) {
    bitCount = static_cast<int>(format.dwRGBBitCount);
  }
  // The 32-bit snapshot is ours: today's displays are 32-bit, and a window that could only
  // show black while the game is in the background would plainly be wrong there.
  if (bitCount != 8 && bitCount != 16 && bitCount != 24 && bitCount != 32) return QImage();

  const int width = static_cast<int>(desc.dwWidth);
  const int height = static_cast<int>(desc.dwHeight);
  QImage image(width, height, SnapshotFormat(bitCount));
  if (image.isNull()) return QImage();
  if (bitCount == 8) {
    // Without a palette the colour table stays black, as a zeroed table would.
    QList<QRgb> table(256, qRgb(0, 0, 0));
    dd::PALETTEENTRY entries[256];
    if (palette && palette->palette &&
        SUCCEEDED(palette->palette->GetEntries(0, 0, 256, entries))) {
      for (int i = 0; i < 256; ++i) table[i] = ColorOf(entries[i]);
    }
    image.setColorTable(table);
  }

  if (!Store(surface.Lock(nullptr, &desc, dd::DDLOCK_WAIT, nullptr))) {
    // No pixels to copy: the picture stays as it was made, black.
    image.fill(0);
  } else {
    const auto* source = static_cast<const std::uint8_t*>(desc.lpSurface);
    if (bitCount == 16) {
      CopyRows555(source, desc.lPitch, format, image);
    } else {
      // Indices, blue-green-red and XRGB are copied as they lie.
      const std::size_t rowBytes = static_cast<std::size_t>(width) * (bitCount / 8);
      for (int row = 0; row < height; ++row)
        std::memcpy(image.scanLine(row), source + static_cast<std::ptrdiff_t>(row) * desc.lPitch,
                    rowBytes);
      // The renderer leaves the top byte of XRGB at 0; a QImage of RGB32 wants it full.
      if (bitCount == 32)
        image = std::move(image)
                    .convertToFormat(QImage::Format_ARGB32)
                    .convertToFormat(QImage::Format_RGB32);
    }
    surface.Unlock(desc.lpSurface);
  }
  if (bits) *bits = image.bits();
  return image;
}
