#pragma once
// The walk from the frame tree to draw records: every mesh shown under a frame, with its
// mesh-to-camera matrix, and every light in the same tree, in camera space.
#include <vector>

#include "platform/rm/draw_record.h"
#include "platform/rm/frame.h"
#include "platform/rm/types.h"

namespace rm {

// Appends the records of the tree under root (root included). The mono colour model lights
// with each light's intensity, RGB with its colour.
void CollectScene(Frame& root, const D3DRMMATRIX4D& worldToView, D3DCOLORMODEL colorModel,
                  std::vector<DrawRecord>* records, LightSet* lights);

const Frame& RootOf(const Frame& frame);
// The directional lights carried by the frames of the tree under root (root included).
int DirectionalLightsUnder(const Frame& root);

}  // namespace rm
