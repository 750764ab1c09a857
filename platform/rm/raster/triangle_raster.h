#pragma once
// The raster loop: walks the rows of a set-up triangle, tests depth and writes pixels.
#include "platform/rm/raster/raster_target.h"
#include "platform/rm/raster/triangle_setup.h"

namespace rm {

void RasterizeTriangle(const TriangleSetup& triangle, const RasterTarget& target);

// Setup and raster of one triangle; for callers (and tests) that have raw screen triangles.
void DrawTriangle(const ScreenVertex& a, const ScreenVertex& b, const ScreenVertex& c,
                  const RasterTarget& target, bool flat = false);

}  // namespace rm
