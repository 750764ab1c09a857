#include "platform/rm/raster/triangle_raster.h"

#include <algorithm>

namespace rm {
namespace {

// Channels stay inside the corners' range 0..255 up to rounding; the clamp keeps rounding
// at the edges of huge triangles from wrapping.
std::uint32_t Channel(float v) {
  return static_cast<std::uint32_t>(std::clamp(v, 0.0f, 255.0f));
}

std::uint32_t Pack(float red, float green, float blue) {
  return Channel(red) << 16 | Channel(green) << 8 | Channel(blue);
}

}  // namespace

void RasterizeTriangle(const TriangleSetup& t, const RasterTarget& target) {
  std::int64_t row0 = t.edges[0].value, row1 = t.edges[1].value, row2 = t.edges[2].value;
  for (std::int32_t y = t.minY; y <= t.maxY; ++y) {
    const float down = static_cast<float>(y - t.minY);
    std::uint32_t* color = target.color + static_cast<std::size_t>(y) * target.colorStride;
    float* depth = target.depth + static_cast<std::size_t>(y) * target.depthStride;
    std::int64_t w0 = row0, w1 = row1, w2 = row2;
    float z = t.invZ.value + down * t.invZ.perY;
    bool entered = false;
    for (std::int32_t x = t.minX; x <= t.maxX; ++x) {
      // All three edge values non-negative: the sign bits of their union are clear.
      if ((w0 | w1 | w2) >= 0) {
        entered = true;
        if (target.coverage)
          ++target.coverage[static_cast<std::size_t>(y) * target.colorStride + x];
        if (z > depth[x]) {
          // Shading only for pixels that pass the depth test.
          const float across = static_cast<float>(x - t.minX);
          depth[x] = z;
          color[x] = Pack(t.red.value + down * t.red.perY + across * t.red.perX,
                          t.green.value + down * t.green.perY + across * t.green.perX,
                          t.blue.value + down * t.blue.perY + across * t.blue.perX);
        }
      } else if (entered) {
        break;  // a triangle's row is one span: once left, it is done
      }
      w0 += t.edges[0].stepX;
      w1 += t.edges[1].stepX;
      w2 += t.edges[2].stepX;
      z += t.invZ.perX;
    }
    row0 += t.edges[0].stepY;
    row1 += t.edges[1].stepY;
    row2 += t.edges[2].stepY;
  }
}

void DrawTriangle(const ScreenVertex& a, const ScreenVertex& b, const ScreenVertex& c,
                  const RasterTarget& target, bool flat) {
  TriangleSetup setup;
  if (SetUpTriangle(Snap(a), Snap(b), Snap(c), target.clip, flat, &setup))
    RasterizeTriangle(setup, target);
}

}  // namespace rm
