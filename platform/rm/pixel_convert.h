#pragma once
// Delivery of rendered 32-bit XRGB pixels into targets of other formats.
#include <cstdint>
#include <vector>

#include "platform/rm/device.h"
#include "platform/rm/types.h"

namespace rm {

// Nearest usable palette entry for every 5-5-5 colour (index r << 10 | g << 5 | b). Entries
// marked D3DPAL_READONLY are skipped unless every entry is.
std::vector<std::uint8_t> BuildPaletteLookup(const PaletteEntry* palette);

// Converts the area of the XRGB source into the target's format (16, 24 or 32 bits by its
// masks, or 8 bits through the lookup).
void ConvertPixels(const std::uint32_t* source, std::uint32_t sourceStride,
                   const RenderTarget& target, const PixelRect& area,
                   const std::vector<std::uint8_t>& paletteLookup);

}  // namespace rm
