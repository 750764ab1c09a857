#pragma once
// The second half of anti-aliasing along soft edges: covered pixels that leave samples out,
// blended once the whole scene is drawn from the finished picture alone, so that it does not
// depend on the order of the meshes or the number of bands.
#include <cstdint>
#include <vector>

#include "platform/rm/raster/raster_target.h"

namespace rm {

// share of SAMPLES of over, the rest of under, per channel, rounded.
inline std::uint32_t BlendSamples(std::uint32_t over, std::uint32_t under, std::uint32_t share) {
  std::uint32_t out = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    const std::uint32_t o = (over >> shift) & 0xFF, u = (under >> shift) & 0xFF;
    out |= ((o * share + u * (4 - share) + 2) / 4) << shift;
  }
  return out;
}

// Works out each mark's colour from the finished picture: the pixel blended, by the share of
// its samples inside, with the pixel beside it on the side of the samples outside (the
// background where that pixel's centre shows no surface). A mark whose pixel a nearer surface
// has taken since is dropped (covered set to 0). Only reads the picture, so bands may run it
// side by side.
void ResolveEdges(const PixelBuffers& buffers, const PixelRect& viewport, std::uint32_t background,
                  std::vector<EdgeMark>* marks);

// Writes the resolved colours; after every band has resolved.
void WriteEdges(const PixelBuffers& buffers, const std::vector<EdgeMark>& marks);

}  // namespace rm
