#include "platform/rm/raster/span_sse2.h"

#if defined(PIVRA_SPAN_SSE2)
#include <cstdlib>
#include <limits>

namespace rm::sse2 {

bool Fits(const TriangleSetup& t) {
  const std::int64_t width = t.maxX - t.minX + 1, height = t.maxY - t.minY + 1;
  if (width > MAX_SPAN) return false;
  // Edge values are linear: the largest lies at a corner of the box, reached a block beyond its
  // last column and a row beyond its last row, and a sample reaches a little further.
  const std::int64_t columns = (width + 3) / 4 * 4 + 4;
  for (int i = 0; i < 3; ++i) {
    const EdgeFunction& e = t.edges[i];
    const std::int64_t most = std::abs(e.value) + std::abs(e.stepX) * columns +
                              std::abs(e.stepY) * (height + 1) +
                              (t.soft ? std::max(t.reach[i], t.inset[i]) : 0);
    if (most > std::numeric_limits<std::int32_t>::max()) return false;
  }
  return true;
}

}  // namespace rm::sse2
#endif
