/*
 * Converts XRGB pixels to a target's packed or palette format. An 8-bit target needs the table
 * from BuildPaletteLookup, which ConvertPixels indexes with the top five bits of each channel; the
 * other depths use the target's masks and don't read the table.
 */
#include "platform/rm/pixel_convert.h"

#include <bit>
#include <cstring>

namespace rm {
namespace {

// Where one channel sits in a packed pixel.
struct Channel {
  int shift;
  int bits;

  // The mask's set bits must be adjacent: 0x07E0 gives shift 5 and 6 bits. A zero mask gives shift
  // 32, which Place can't use; the 8-bit path never calls it.
  explicit Channel(std::uint32_t mask) : shift(std::countr_zero(mask)), bits(std::popcount(mask)) {}

  std::uint32_t Place(std::uint32_t value8) const {
    // Narrow channels drop low bits: 200 in 5 bits is 25. Wider ones shift up: 200 in 10 bits is
    // 800.
    const std::uint32_t scaled = bits <= 8 ? value8 >> (8 - bits) : value8 << (bits - 8);
    return scaled << shift;
  }
};

int Distance(const PaletteEntry& e, int r, int g, int b) {
  const int dr = e.red - r, dg = e.green - g, db = e.blue - b;
  return dr * dr + dg * dg + db * db;
}

}  // namespace

std::vector<std::uint8_t> BuildPaletteLookup(const PaletteEntry* palette) {
  bool anyUsable = false;
  for (int i = 0; i < 256; ++i) anyUsable |= !(palette[i].flags & D3DPAL_READONLY);
  std::vector<std::uint8_t> lookup(1 << 15);
  for (int key = 0; key < (1 << 15); ++key) {
    // The centre of the 5-bit cell, in 8-bit channels.
    const int r = (key >> 10 & 31) * 255 / 31, g = (key >> 5 & 31) * 255 / 31,
              b = (key & 31) * 255 / 31;
    // The start value exceeds the largest possible distance, 3 * 255 * 255 = 195075, so the first
    // candidate is taken. On a tie the lower index wins.
    int best = 0, bestDistance = 1 << 30;
    for (int i = 0; i < 256; ++i) {
      if (anyUsable && (palette[i].flags & D3DPAL_READONLY)) continue;
      const int d = Distance(palette[i], r, g, b);
      if (d < bestDistance) {
        best = i;
        bestDistance = d;
      }
    }
    lookup[key] = static_cast<std::uint8_t>(best);
  }
  return lookup;
}

void ConvertPixels(const std::uint32_t* source, std::uint32_t sourceStride,
                   const RenderTarget& target, const PixelRect& area,
                   const std::vector<std::uint8_t>& paletteLookup) {
  const Channel red(target.redMask), green(target.greenMask), blue(target.blueMask);
  const std::uint32_t bytes = target.bitsPerPixel / 8;
  for (std::int32_t y = area.top; y < area.bottom; ++y) {
    // The same x and y address source and target. sourceStride counts pixels, while pitch counts
    // bytes.
    const std::uint32_t* from = source + static_cast<std::size_t>(y) * sourceStride;
    auto* row =
        static_cast<std::uint8_t*>(target.bits) + static_cast<std::size_t>(y) * target.pitch;
    for (std::int32_t x = area.left; x < area.right; ++x) {
      const std::uint32_t p = from[x];
      const std::uint32_t r = p >> 16 & 0xFF, g = p >> 8 & 0xFF, b = p & 0xFF;
      std::uint8_t* to = row + static_cast<std::size_t>(x) * bytes;
      if (bytes == 1) {
        *to = paletteLookup[(r >> 3) << 10 | (g >> 3) << 5 | b >> 3];
        continue;
      }
      // Little-endian: the packed value's low byte comes first, as the display expects.
      const std::uint32_t packed = red.Place(r) | green.Place(g) | blue.Place(b);
      std::uint8_t little[4] = {
          static_cast<std::uint8_t>(packed), static_cast<std::uint8_t>(packed >> 8),
          static_cast<std::uint8_t>(packed >> 16), static_cast<std::uint8_t>(packed >> 24)};
      // Copies just the low bytes of the value, so a 24-bit target gets three and the next pixel
      // is not touched.
      std::memcpy(to, little, bytes);
    }
  }
}

}  // namespace rm
