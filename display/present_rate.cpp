#include "display/present_rate.h"

#include <cstdio>
#include <cstdlib>

#include "platform/core/clock.h"

PresentRate::PresentRate() : wanted(std::getenv("PIVRA_PRESENT_RATE") != nullptr) {}

void PresentRate::Count() {
  if (!wanted) return;
  const std::uint32_t now = core::GetTickCount();
  if (presents == 0) secondStart = now;
  ++presents;
  // The presents after the first of a period, over the time since it: a rate, whatever
  // pauses the game makes.
  const std::uint32_t elapsed = now - secondStart;
  if (elapsed < 1000) return;
  std::fprintf(stderr, "presents %d in %u ms\n", presents - 1, elapsed);
  presents = 1;
  secondStart = now;
}
