#pragma once
// The raster loop: walks the rows of a set-up triangle, tests depth and writes pixels.
#include <cstdint>

#include "platform/rm/raster/raster_target.h"
#include "platform/rm/raster/triangle_setup.h"

namespace rm {

void RasterizeTriangle(const TriangleSetup& triangle, const RasterTarget& target);

// The loop that walks a triangle's pixels: four at a time where the machine has SSE2 (every
// x86-64), else one at a time. Both give the same picture bit for bit; tests draw with each.
// Not to be changed while anything draws. False when the machine lacks that loop.
enum class RasterLoop : std::uint8_t { ONE_PIXEL, FOUR_PIXELS };
bool SetRasterLoop(RasterLoop loop);

// Setup and raster of one triangle; for callers (and tests) that have raw screen triangles.
void DrawTriangle(const ScreenVertex& a, const ScreenVertex& b, const ScreenVertex& c,
                  const RasterTarget& target, bool flat = false,
                  std::uint32_t softEdges = ALL_EDGES_SOFT);

// The same, also counting in coverage (colour's stride) every pixel whose centre the triangle
// covers, before the depth test: for the tests of the fill rule. It is its own build of the
// loop, so the renderer's loop pays nothing for it.
void DrawTriangleCounting(const ScreenVertex& a, const ScreenVertex& b, const ScreenVertex& c,
                          const RasterTarget& target, std::uint8_t* coverage);

}  // namespace rm
