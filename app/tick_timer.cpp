#include "app/tick_timer.h"

#include "platform/core/clock.h"

namespace {
// How often a running timer looks at the tick clock, in real milliseconds: once a display frame.
constexpr int LOOK_MS = 16;
}  // namespace

TickTimer::TickTimer(std::function<void()> onTimeout) : onTimeout(std::move(onTimeout)) {
  look.setInterval(LOOK_MS);
  QObject::connect(&look, &QTimer::timeout, [this] { Look(); });
}

void TickTimer::Start(std::uint32_t periodMs) {
  period = periodMs;
  due = core::GetTickCount() + period;
  look.start();
}

void TickTimer::Stop() {
  look.stop();
}

void TickTimer::Look() {
  const std::uint32_t now = core::GetTickCount();
  // The tick count wraps: the period has passed once now is no longer behind the due time.
  if (static_cast<std::int32_t>(now - due) < 0) return;
  // A timeout that comes late, after a long game step, is followed a whole period later.
  due = now + period;
  onTimeout();
}
