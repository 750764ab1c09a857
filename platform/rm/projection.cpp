#include "platform/rm/projection.h"

namespace rm {

Projection Projection::For(std::uint32_t x, std::uint32_t y, std::uint32_t width,
                           std::uint32_t height, float field, float front, float back) {
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  // The field is the half-width at distance 1 up to 4:3; wider viewports keep the half-height
  // of a 4:3 one and show more to the sides.
  const bool widerThanFourByThree = w * 3 > h * 4;
  const float scale = widerThanFourByThree ? (h * 0.5f) / (field * 0.75f) : (w * 0.5f) / field;
  return {scale, static_cast<float>(x) + w * 0.5f, static_cast<float>(y) + h * 0.5f, front, back};
}

}  // namespace rm
