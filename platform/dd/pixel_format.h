#pragma once
// Pixel formats of memory surfaces, and the row layout they get.
#include <QImage>

#include "platform/dd/driver.h"
#include "platform/dd/types.h"

namespace dd {

// The display's format: 8-bit indices, 16-bit 5-6-5 or 5-5-5, 24 or 32-bit RGB.
DDPIXELFORMAT PixelFormatOf(const DisplayMode& mode);

// Bytes per pixel of a colour format, or 0 for a format this layer does not keep.
DWORD BytesPerPixel(const DDPIXELFORMAT& format);

// Bytes per pixel of a depth buffer of `depth` bits, or 0 for a depth we do not make.
DWORD DepthBytesPerPixel(DWORD depth);

// Rows start on 4-byte boundaries.
DWORD PitchFor(DWORD width, DWORD bytesPerPixel);

// The QImage format that reads a colour surface's memory as it lies (Format_Indexed8 for
// palette indices: the caller adds the colour table).
QImage::Format ImageFormatOf(const DDPIXELFORMAT& format);

bool SameFormat(const DDPIXELFORMAT& a, const DDPIXELFORMAT& b);

}  // namespace dd
