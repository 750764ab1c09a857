#pragma once
// The tick clock: milliseconds since some start, as an unsigned 32-bit count that wraps.
// Waits read it in a loop and sleep between reads; tests install a FakeClock so that waits
// take no time and can be measured.
#include <cstdint>

namespace core {

class TickSource {
 public:
  virtual ~TickSource() = default;
  virtual std::uint32_t Now() = 0;
  // Called by a wait between two reads of Now; `ms` is what is left of the wait.
  virtual void Sleep(std::uint32_t ms) = 0;
  // A short pause between two presents of a picture. Unlike a wait of the game it handles
  // nothing, whatever the source does while sleeping.
  virtual void Pause(std::uint32_t ms) { Sleep(ms); }
};

// The tick count of the installed source (the system's monotonic clock by default).
std::uint32_t GetTickCount();
void SleepBetweenTicks(std::uint32_t ms);
void PauseBetweenFrames(std::uint32_t ms);

// The system's monotonic clock, which sleeps the thread.
TickSource& SystemTickSource();

// Installs a source and returns the previous one; null restores the system clock.
TickSource* SetTickSource(TickSource* source);

// A clock that moves only when a wait sleeps on it or a test advances it.
class FakeClock : public TickSource {
 public:
  explicit FakeClock(std::uint32_t start = 0) : now(start) {}
  std::uint32_t Now() override { return now; }
  void Sleep(std::uint32_t ms) override;
  void Advance(std::uint32_t ms) { now += ms; }
  // Milliseconds spent sleeping, summed over all waits.
  std::uint64_t Slept() const { return slept; }

 private:
  std::uint32_t now;
  std::uint64_t slept = 0;
};

// Installs a source for the lifetime of the guard.
class ScopedTickSource {
 public:
  explicit ScopedTickSource(TickSource* source) : previous(SetTickSource(source)) {}
  ~ScopedTickSource() { SetTickSource(previous); }
  ScopedTickSource(const ScopedTickSource&) = delete;
  ScopedTickSource& operator=(const ScopedTickSource&) = delete;

 private:
  TickSource* previous;
};

}  // namespace core
