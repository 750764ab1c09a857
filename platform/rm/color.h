#pragma once
// Conversions between packed colours and the 0..1 channels the engine computes with.
#include "platform/rm/light.h"
#include "platform/rm/types.h"

namespace rm {

// Each channel clamped to 0..1 (NaN counts as 0).
LightColor ClampColor(LightColor color);
LightColor UnpackColor(D3DCOLOR color);

}  // namespace rm
