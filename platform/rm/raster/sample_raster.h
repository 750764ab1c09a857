#pragma once
// The raster loop of the sampled pixels (see sampled_pixels.h): a set-up triangle drawn into a
// band's sampled pixels sample by sample. Each sample keeps the nearest surface (on equal
// depths the larger colour, so the order of drawing never shows), and a triangle is shaded once
// per pixel, at the mean of the samples it covers (inside it, so its colours are not carried
// past its corners).
#include "platform/rm/raster/sampled_pixels.h"
#include "platform/rm/raster/triangle_setup.h"

namespace rm {

// With SSE2 (every x86-64), four samples at once; elsewhere the portable loop.
void RasterizeSamples(const TriangleSetup& triangle, SampledBand& band);

// One sample at a time, on every machine; the same picture bit for bit.
void RasterizeSamplesPortable(const TriangleSetup& triangle, SampledBand& band);

}  // namespace rm
