#pragma once
// The seam between the scene and the rasterizer: what to draw, already in camera space.
#include <vector>

#include "platform/rm/light.h"
#include "platform/rm/mesh_builder.h"
#include "platform/rm/types.h"

namespace rm {

class Frame;
class Visual;

// One mesh shown by one frame.
struct DrawRecord {
  const MeshData* mesh;
  LightColor color;           // the mesh colour, 0..1
  D3DRMMATRIX4D modelToView;  // mesh coordinates to camera coordinates
  Frame* frame;               // the frame showing it (for the pick)
  Visual* visual;
};

// A directional light in camera space.
struct DirectionalLight {
  D3DVECTOR direction;  // unit, the way the light travels
  LightColor color;
};

struct LightSet {
  LightColor ambient{0, 0, 0};
  std::vector<DirectionalLight> directional;
};

}  // namespace rm
