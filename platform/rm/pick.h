#pragma once
// Picking: the camera ray through a pixel centre against the meshes of the draw records, with
// the same matrices and projection that render them.
#include <vector>

#include "platform/rm/draw_record.h"
#include "platform/rm/picked_array.h"
#include "platform/rm/projection.h"

namespace rm {

// The nearest front-facing hit of each record between the front and back planes, sorted
// nearest first. ray is the camera-space direction (z = 1) of the pixel centre; viewToWorld
// places the hit points in the world.
std::vector<PickHit> PickRecords(const std::vector<DrawRecord>& records,
                                 const Projection& projection, const D3DVECTOR& ray,
                                 const D3DRMMATRIX4D& viewToWorld);

}  // namespace rm
