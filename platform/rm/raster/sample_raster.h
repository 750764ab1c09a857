#pragma once
// The raster loop of the sampled pixels (see sampled_pixels.h): a triangle drawn into a band's
// sampled pixels sample by sample, with a setup of its own, which stops at the box when no
// sampled pixel lies there; apart from its centres, but for a small mesh's small triangles,
// which take their centres here as well. Each sample keeps the nearest surface (on
// equal depths the larger colour, so the order of drawing never shows), and a triangle is
// shaded once per pixel, at the mean of the samples it covers (inside it, so its colours are
// not carried past its corners). Edges, depths and colours are those of the triangle's centres.
#include "platform/rm/raster/raster_target.h"

namespace rm {

// Draws the triangle into target.sampled (not null) where its samples reach: those of every
// pixel in the box when target.meshSampled, else of the sampled pixels there. A triangle that
// faces away or has no area draws nothing. With flat set every corner takes a's colour. With
// SSE2 (every x86-64), four samples at once; elsewhere the portable loop.
// With centres (an on-screen triangle of target's mesh, which is sampled), a triangle whose
// samples lie within a pixel or two each way draws its pixel centres here too, as the centre
// pass would but for soft edges, which the samples outdo, and true is returned: the caller
// then leaves the centre pass out.
bool DrawIntoSamples(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c, bool flat,
                     bool centres, const RasterTarget& target);

// One sample at a time, on every machine; the same samples and centres bit for bit.
bool DrawIntoSamplesPortable(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c,
                             bool flat, bool centres, const RasterTarget& target);

}  // namespace rm
