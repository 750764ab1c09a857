#include "app/step_guard.h"

#include <QCoreApplication>
#include <QEvent>
#include <algorithm>
#include <utility>

namespace {

bool IsInput(QEvent::Type type) {
  switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
      return true;
    default:
      return false;
  }
}

}  // namespace

StepGuard::StepGuard() {
  if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(this);
}

void StepGuard::GuardInputTo(QWidget* window) {
  guarded = window;
}

void StepGuard::KeepInputTo(QObject* object) {
  kept.emplace_back(object);
}

StepGuard::Step::Step(StepGuard& guard) : guard(guard), entered(guard.depth == 0) {
  if (entered) ++guard.depth;
}

StepGuard::Step::~Step() {
  if (entered) guard.StepEnded();
}

void StepGuard::StepEnded() {
  ThrowAwayQueuedInput();
  --depth;
  if (afterStep) afterStep();
  // An action may start a step of its own, and ask for more: take them one at a time.
  while (depth == 0 && !whenIdle.empty()) {
    std::function<void()> action = std::move(whenIdle.front().action);
    whenIdle.erase(whenIdle.begin());
    action();
  }
}

bool StepGuard::RunStep(const std::function<void()>& step) {
  Step running(*this);
  if (!running) return false;
  step();
  return true;
}

void StepGuard::ThrowAwayQueuedInput() {
  // Qt delivers them all now, and the filter drops each while the step still runs.
  if (depth > 0) QCoreApplication::processEvents();
}

bool StepGuard::Run(const std::function<void()>& action) {
  if (depth > 0) return false;
  action();
  return true;
}

void StepGuard::RunWhenIdle(const std::string& name, std::function<void()> action) {
  if (depth == 0) {
    action();
    return;
  }
  const bool asked = std::any_of(whenIdle.begin(), whenIdle.end(),
                                 [&](const Waiting& waiting) { return waiting.name == name; });
  if (!asked) whenIdle.push_back({name, std::move(action)});
}

bool StepGuard::ForGuardedWindow(QObject* target) const {
  if (guarded == nullptr) return false;
  if (std::find(kept.begin(), kept.end(), target) != kept.end()) return false;
  // A widget, or an action or shortcut that some widget of the window holds. The window
  // system's window passes input on to the widget under it, which is where it is dropped.
  for (QObject* o = target; o != nullptr; o = o->parent()) {
    if (o->isWidgetType()) return static_cast<QWidget*>(o)->window() == guarded;
  }
  return false;
}

bool StepGuard::eventFilter(QObject* target, QEvent* event) {
  return depth > 0 && IsInput(event->type()) && ForGuardedWindow(target);
}
