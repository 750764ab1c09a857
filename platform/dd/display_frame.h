#pragma once
// The display's frames, as a present on vertical sync sees them: DISPLAY_FRAME_RATE a second,
// each 1000 / DISPLAY_FRAME_RATE ms long (16 or 17 whole milliseconds, 1000 ms in all for a
// second's worth), on the tick clock.
#include <cstdint>

namespace dd {

constexpr std::uint32_t DISPLAY_FRAME_RATE = 60;

// Waits until a display frame has begun since the one of the previous call (the first call
// does not wait), so that at most one present falls in each frame.
void WaitForDisplayFrame();

}  // namespace dd
