/*
 * Translates a display mode into a pixel format record, and such records into byte sizes and
 * QImage formats. ImageFormatOf tests the flag and green mask that PixelFormatOf writes, so the
 * two must change together.
 */
#include "platform/dd/pixel_format.h"

namespace dd {

DDPIXELFORMAT PixelFormatOf(const DisplayMode& mode) {
  DDPIXELFORMAT format;
  format.dwSize = DDPIXELFORMAT_SIZE;
  format.dwFlags = DDPF_RGB;
  format.dwRGBBitCount = mode.bitsPerPixel;
  switch (mode.bitsPerPixel) {
    case 8:
      format.dwFlags |= DDPF_PALETTEINDEXED8;
      break;
    case 16:
      format.dwRBitMask = mode.rgb555 ? 0x7C00 : 0xF800;
      format.dwGBitMask = mode.rgb555 ? 0x03E0 : 0x07E0;
      format.dwBBitMask = 0x001F;
      break;
    // 24 and 32 bits share these masks; only the bit count tells them apart.
    default:
      format.dwRBitMask = 0x00FF0000;
      format.dwGBitMask = 0x0000FF00;
      format.dwBBitMask = 0x000000FF;
      break;
  }
  return format;
}

DWORD BytesPerPixel(const DDPIXELFORMAT& format) {
  switch (format.dwRGBBitCount) {
    case 8:
    case 16:
    case 24:
    case 32:
      return format.dwRGBBitCount / 8;
    default:
      return 0;
  }
}

DWORD DepthBytesPerPixel(DWORD depth) {
  switch (depth) {
    case 8:
    case 16:
    case 32:
      return depth / 8;
    case 24:
      return 4;  // kept in 32-bit words, as depth hardware does
    default:
      return 0;
  }
}

DWORD PitchFor(DWORD width, DWORD bytesPerPixel) {
  // Rounds up to a multiple of 4: 5 pixels of 3 bytes take 15 bytes, so the pitch is 16.
  return (width * bytesPerPixel + 3) / 4 * 4;
}

QImage::Format ImageFormatOf(const DDPIXELFORMAT& format) {
  if (format.dwFlags & DDPF_PALETTEINDEXED8) return QImage::Format_Indexed8;
  switch (format.dwRGBBitCount) {
    case 16:
      // Green has five bits in 5-5-5 (0x03E0) and six in 5-6-5 (0x07E0), so its mask settles the
      // layout.
      return format.dwGBitMask == 0x03E0 ? QImage::Format_RGB555 : QImage::Format_RGB16;
    case 24:
      return QImage::Format_BGR888;  // blue, green, red in memory order
    case 32:
      return QImage::Format_RGB32;
    default:
      return QImage::Format_Invalid;
  }
}

bool SameFormat(const DDPIXELFORMAT& a, const DDPIXELFORMAT& b) {
  // dwSize is left out, as it says nothing about the pixels.
  return a.dwFlags == b.dwFlags && a.dwRGBBitCount == b.dwRGBBitCount &&
         a.dwRBitMask == b.dwRBitMask && a.dwGBitMask == b.dwGBitMask &&
         a.dwBBitMask == b.dwBBitMask;
}

}  // namespace dd
