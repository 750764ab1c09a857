#include "app/step_guard.h"

#include <QCoreApplication>
#include <utility>

bool StepGuard::RunStep(const std::function<void()>& step) {
  if (depth > 0) return false;
  ++depth;
  step();
  ThrowAwayQueuedInput();
  --depth;
  if (afterStep) afterStep();
  if (std::function<void()> action = std::exchange(whenIdle, nullptr)) action();
  return true;
}

void StepGuard::ThrowAwayQueuedInput() {
  // Qt delivers them all, and each meets the running step in a handler that passes the guard.
  if (depth > 0) QCoreApplication::processEvents();
}

bool StepGuard::Run(const std::function<void()>& action) {
  if (depth > 0) return false;
  action();
  return true;
}

void StepGuard::RunWhenIdle(std::function<void()> action) {
  if (depth == 0) {
    action();
    return;
  }
  whenIdle = std::move(action);
}
