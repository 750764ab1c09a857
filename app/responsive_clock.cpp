#include "app/responsive_clock.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <algorithm>

namespace {
// Short enough that the window answers at once, long enough to cost no CPU.
constexpr std::uint32_t LONGEST_NAP = 10;
}  // namespace

std::uint32_t ResponsiveClock::Now() {
  return core::SystemTickSource().Now();
}

void ResponsiveClock::Pause(std::uint32_t ms) {
  core::SystemTickSource().Sleep(ms);
}

void ResponsiveClock::Sleep(std::uint32_t ms) {
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  core::SystemTickSource().Sleep(std::min(ms, LONGEST_NAP));
}
