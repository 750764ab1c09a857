#pragma once
// The display's frames, as a present on vertical sync sees them: DISPLAY_FRAME_RATE a second,
// each 1000 / DISPLAY_FRAME_RATE ms long (16 or 17 whole milliseconds, 1000 ms in all for a
// second's worth), on the tick clock.
#include <cstdint>
#include <optional>

namespace dd {

constexpr std::uint32_t DISPLAY_FRAME_RATE = 60;

// The pacing of one window's presents: each waits until a display frame has begun since the
// window's previous present, so that at most one falls in each frame.
class DisplayFramePacing {
 public:
  // The first call does not wait.
  void WaitForDisplayFrame();

 private:
  // Frames are counted from an origin that moves on by whole seconds, so the count stays small
  // and a 32-bit tick difference never wraps between two presents of a running program.
  struct FrameCount {
    std::uint32_t origin;
    std::uint32_t frame;  // the frame of the last present, below DISPLAY_FRAME_RATE
  };
  std::optional<FrameCount> last;
};

}  // namespace dd
