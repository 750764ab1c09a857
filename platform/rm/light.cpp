/*
 * Builds a light from its type and a starting colour, which the ColorChannels base clamps.
 */
#include "platform/rm/light.h"

#include "platform/rm/color.h"

namespace rm {

Light::Light(D3DRMLIGHTTYPE type, LightColor color) : ColorChannels(color), type(type) {}

}  // namespace rm
