#include "app/step_guard.h"

#include <QCoreApplication>
#include <utility>

StepGuard::Drain& StepGuard::DrainSlot() {
  static Drain drain = [] { QCoreApplication::processEvents(); };
  return drain;
}

bool StepGuard::RunStep(const std::function<void()>& step) {
  if (depth_ > 0) return false;
  ++depth_;
  step();
  // The player's presses, keys and commands that waited in the queue meet a running step here.
  if (DrainSlot()) DrainSlot()();
  --depth_;
  if (std::function<void()> action = std::exchange(whenIdle_, nullptr)) action();
  return true;
}

bool StepGuard::Run(const std::function<void()>& action) {
  if (depth_ > 0) return false;
  action();
  return true;
}

void StepGuard::RunWhenIdle(std::function<void()> action) {
  if (depth_ == 0) {
    action();
    return;
  }
  whenIdle_ = std::move(action);
}
