/*
 * Builds the six planes that bound what may be projected, tells which of them a point lies outside
 * of, and cuts polygons down to their inner side. For makes the planes, Outcode tests single
 * points, and ClipPolygon cuts by one plane after another, each working on the corners the last
 * one left. Outcode and ClipPolygon both count a point exactly on a plane as inside.
 */
#include "platform/rm/raster/clip.h"

#include "platform/rm/matrix_math.h"
#include "platform/rm/raster/triangle_setup.h"

namespace rm {
namespace {

ClipPlane Unit(D3DVECTOR normal, float offset) {
  // Dividing normal and offset alike leaves the plane where it is and makes Distance a true
  // length, which PlanesCrossed compares with a sphere's radius.
  const float length = Length(normal);
  return {normal * (1.0f / length), offset / length};
}

ClipVertex Between(const ClipVertex& a, const ClipVertex& b, float t) {
  return {a.position + (b.position - a.position) * t, a.red + (b.red - a.red) * t,
          a.green + (b.green - a.green) * t, a.blue + (b.blue - a.blue) * t};
}

}  // namespace

ClipVolume ClipVolume::For(const Projection& p, const PixelRect& viewport) {
  // A side of the band at screen x = s is the plane through the eye where
  // centreX + scale * x / z = s, that is scale * x + (centreX - s) * z = 0.
  const float left = static_cast<float>(viewport.left) - GUARD_BAND;
  const float right = static_cast<float>(viewport.right) + GUARD_BAND;
  const float top = static_cast<float>(viewport.top) - GUARD_BAND;
  const float bottom = static_cast<float>(viewport.bottom) + GUARD_BAND;
  ClipVolume v;
  v.planes[CLIP_FRONT] = {{0, 0, 1}, -p.front};
  v.planes[CLIP_BACK] = {{0, 0, -1}, p.back};
  v.planes[CLIP_LEFT] = Unit({p.scale, 0, p.centreX - left}, 0);
  v.planes[CLIP_RIGHT] = Unit({-p.scale, 0, right - p.centreX}, 0);
  // The signs of y are opposite to those of x above, as screen rows grow downward while camera y
  // grows upward.
  v.planes[CLIP_TOP] = Unit({0, -p.scale, p.centreY - top}, 0);
  v.planes[CLIP_BOTTOM] = Unit({0, p.scale, bottom - p.centreY}, 0);
  return v;
}

std::uint32_t ClipVolume::Outcode(const D3DVECTOR& p, std::uint32_t planeMask) const {
  std::uint32_t code = 0;
  // A plane left out of planeMask never sets its bit, so the caller must already know that p is
  // inside it.
  for (int i = 0; i < CLIP_PLANE_COUNT; ++i)
    if ((planeMask >> i & 1) && planes[i].Distance(p) < 0) code |= 1u << i;
  return code;
}

int ClipPolygon(const ClipVolume& volume, std::uint32_t planeMask, ClipVertex* polygon, int count) {
  ClipVertex kept[MAX_CLIPPED_CORNERS];
  for (int i = 0; i < CLIP_PLANE_COUNT && count > 0; ++i) {
    if (!(planeMask >> i & 1)) continue;
    const ClipPlane& plane = volume.planes[i];
    int keptCount = 0;
    for (int c = 0; c < count; ++c) {
      const ClipVertex& a = polygon[c];
      const ClipVertex& b = polygon[(c + 1) % count];
      const float da = plane.Distance(a.position), db = plane.Distance(b.position);
      if (da >= 0) kept[keptCount++] = a;
      // The signs differ here, so da - db is never 0 and t lies in 0 to 1: distances 3 and -1 put
      // the new corner at 3 / 4 of the way from a to b.
      if ((da >= 0) != (db >= 0)) kept[keptCount++] = Between(a, b, da / (da - db));
    }
    count = keptCount;
    // Copied back after the whole pass, since a and b refer into polygon while it runs; the
    // corners keep their order, and so the winding.
    for (int c = 0; c < count; ++c) polygon[c] = kept[c];
  }
  return count;
}

}  // namespace rm
