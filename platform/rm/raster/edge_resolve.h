#pragma once
// The second half of anti-aliasing: covered pixels along soft edges, and pixels where two
// surfaces cut through each other (a pip's rim on its domino's face, a line the depth test
// makes and no edge sees), blended once the whole scene is drawn from the finished picture
// alone, so that it does not depend on the order of the meshes or the number of bands.
#include <bit>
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

// The two depth slopes of a triangle as a slope buffer keeps them, and back.
inline std::uint32_t PackSlopes(float perX, float perY) {
  return (std::bit_cast<std::uint32_t>(perX) & 0xFFFF0000u) |
         (std::bit_cast<std::uint32_t>(perY) >> 16);
}
inline float SlopeX(std::uint32_t packed) {
  return std::bit_cast<float>(packed & 0xFFFF0000u);
}
inline float SlopeY(std::uint32_t packed) {
  return std::bit_cast<float>(packed << 16);
}

// Works out each depth edge's colour from the finished picture: near the pixel each surface's
// depth is its triangle's plane (depth is linear on screen over a triangle). For a neighbour
// that shows another surface:
// - when each surface lies behind the other at the other's centre, they cross in between, and
//   each sample of the pixel where the neighbour's is the nearer takes the neighbour's colour;
// - when the neighbour's plane lies in front of the pixel's surface at the pixel's centre, the
//   neighbour's surface must end, cut by this one, inside this pixel (its centre would show it
//   otherwise): the samples on the neighbour's side take its colour.
// Only reads the picture.
// closeDepth as in RasterTarget: a neighbour farther in front is a silhouette, smoothed by its
// own edges.
void ResolveDepthEdges(const PixelBuffers& buffers, const SlopeBuffer& slopes, float closeDepth,
                       std::vector<DepthEdge>* edges);

// Writes the resolved colours of the depth edges that change, and forgets that they were
// noted; before WriteEdges, so that a pixel on a silhouette keeps the silhouette's blend.
void WriteDepthEdges(const PixelBuffers& buffers, const SlopeBuffer& slopes,
                     const std::vector<DepthEdge>& edges);

}  // namespace rm
