#pragma once
// A repeating timer on the game's tick clock (core::GetTickCount) instead of Qt's own, so that
// the fake clock of a test drives it as it drives the game's waits. While it runs it looks at
// the tick clock once a display frame and calls back each time a period has passed on it.
#include <QTimer>
#include <cstdint>
#include <functional>

class TickTimer {
 public:
  explicit TickTimer(std::function<void()> onTimeout);
  TickTimer(const TickTimer&) = delete;
  TickTimer& operator=(const TickTimer&) = delete;

  // Starts, or starts again: the first timeout comes one period from now.
  void Start(std::uint32_t periodMs);
  void Stop();
  bool IsActive() const { return look.isActive(); }
  // What the running timer does once a display frame: calls back when the period has passed on
  // the tick clock, and counts the next period from now.
  void Look();

 private:
  std::function<void()> onTimeout;
  QTimer look;
  std::uint32_t period = 0;
  std::uint32_t due = 0;
};
