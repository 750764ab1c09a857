/*
 * Sends tick reads, sleeps and pauses through one shared source pointer, which doesn't own its
 * source, so an installed source must stay alive until it is replaced.
 */
#include "platform/core/clock.h"

#include <chrono>
#include <thread>

namespace core {
namespace {

class SystemClock : public TickSource {
 public:
  std::uint32_t Now() override {
    auto since = std::chrono::steady_clock::now().time_since_epoch();
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(since).count();
    return static_cast<std::uint32_t>(ms);  // wraps every 49.7 days, as the tick count does
  }
  void Sleep(std::uint32_t ms) override {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
  }
};

SystemClock systemClock;
TickSource* current = &systemClock;

}  // namespace

TickSource& SystemTickSource() {
  return systemClock;
}

std::uint32_t GetTickCount() {
  return current->Now();
}

void SleepBetweenTicks(std::uint32_t ms) {
  current->Sleep(ms);
}

void PauseBetweenFrames(std::uint32_t ms) {
  current->Pause(ms);
}

TickSource* SetTickSource(TickSource* source) {
  TickSource* previous = current;
  current = source != nullptr ? source : &systemClock;
  // The system clock is reported as null, so handing the result back to SetTickSource restores it.
  return previous == &systemClock ? nullptr : previous;
}

void FakeClock::Sleep(std::uint32_t ms) {
  // From 4294967290 a sleep of 10 wraps now to 4, while the 64-bit slept still grows by 10.
  now += ms;
  slept += ms;
}

}  // namespace core
