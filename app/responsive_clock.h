#pragma once
// The tick clock the running program waits on. The game's pauses handle no input, but the
// desktop must not see a hung program: between tick reads a wait lets the window system deliver
// what is not input (liveness pings, exposes, repaints). Clicks and commands stay queued, and
// the step guard throws them away when the game step ends.
#include "platform/core/clock.h"

class ResponsiveClock : public core::TickSource {
 public:
  std::uint32_t Now() override;
  void Sleep(std::uint32_t ms) override;
  // Between presents the program only sleeps: input that arrives then is handled next.
  void Pause(std::uint32_t ms) override;
};
