#include "platform/dd/display_frame.h"

#include "platform/core/clock.h"

namespace dd {
namespace {

// Milliseconds from the origin to the start of frame n (rounded up to a whole tick).
std::uint64_t FrameStart(std::uint64_t n) {
  return (n * 1000 + DISPLAY_FRAME_RATE - 1) / DISPLAY_FRAME_RATE;
}

}  // namespace

void DisplayFramePacing::WaitForDisplayFrame() {
  std::uint32_t now = core::GetTickCount();
  if (last) {
    for (;;) {
      const std::uint32_t elapsed = now - last->origin;
      const std::uint64_t next = FrameStart(last->frame + 1);
      if (elapsed >= next) break;
      core::PauseBetweenFrames(static_cast<std::uint32_t>(next - elapsed));
      now = core::GetTickCount();
    }
  } else {
    last = FrameCount{now, 0};
  }
  const std::uint64_t frame = std::uint64_t{now - last->origin} * DISPLAY_FRAME_RATE / 1000;
  const std::uint64_t seconds = frame / DISPLAY_FRAME_RATE;
  last->origin += static_cast<std::uint32_t>(seconds * 1000);
  last->frame = static_cast<std::uint32_t>(frame % DISPLAY_FRAME_RATE);
}

}  // namespace dd
