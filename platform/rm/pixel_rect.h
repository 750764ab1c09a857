#pragma once
// Pixel rectangles, right and bottom exclusive, and the little arithmetic the device and the
// rasterizer do on them. An empty rectangle is any with no pixel inside.
#include <algorithm>
#include <cstdint>

namespace rm {

struct PixelRect {
  std::int32_t left, top, right, bottom;
};

inline bool IsEmpty(const PixelRect& r) {
  return r.left >= r.right || r.top >= r.bottom;
}

inline bool SameRect(const PixelRect& a, const PixelRect& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

inline PixelRect Intersect(const PixelRect& a, const PixelRect& b) {
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
          std::min(a.bottom, b.bottom)};
}

// The smallest rectangle holding both; an empty one adds nothing.
inline PixelRect Union(const PixelRect& a, const PixelRect& b) {
  if (IsEmpty(a)) return b;
  if (IsEmpty(b)) return a;
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
          std::max(a.bottom, b.bottom)};
}

inline bool Contains(const PixelRect& outer, const PixelRect& inner) {
  return IsEmpty(inner) || (outer.left <= inner.left && outer.top <= inner.top &&
                            outer.right >= inner.right && outer.bottom >= inner.bottom);
}

}  // namespace rm
