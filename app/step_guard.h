#pragma once
// One game step at a time, and nothing from the player while it runs. A game step (a deal, a
// play with Puter's whole answer, a draw, Open, Preferences) is one synchronous chain with
// pauses in it; its waits keep the player's input queued.
//
// The guard holds by construction: a step is a scope (Step), and while one runs an event filter
// on the whole application drops every press, key, wheel turn and shortcut meant for the game's
// window, whatever handler it would reach, so a new handler cannot forget it. The input the
// waits kept is dropped the same way when the step ends, before it is over. Dialogs and
// message boxes a step opens are windows of their own and take their input. What must wait
// for the step (a close, an activation) queues, in order, and runs once it has ended.
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

class StepGuard : public QObject {
 public:
  StepGuard();
  StepGuard(const StepGuard&) = delete;
  StepGuard& operator=(const StepGuard&) = delete;

  // The window whose input a step keeps out (and every widget, action and shortcut in it).
  void GuardInputTo(QWidget* window);
  // An object of that window whose input still reaches its handler during a step: the Exit
  // command and its button, whose close waits for the step's end.
  void KeepInputTo(QObject* object);

  // A game step for as long as it lives; entered only when no step runs (test it). Its end
  // drops the input the waits kept, then runs the after-step hook and what waited for it.
  class Step {
   public:
    explicit Step(StepGuard& guard);
    ~Step();
    Step(const Step&) = delete;
    Step& operator=(const Step&) = delete;
    explicit operator bool() const { return entered; }

   private:
    StepGuard& guard;
    const bool entered;
  };

  // Runs `step` as a game step; false, and nothing is run, while another step runs.
  bool RunStep(const std::function<void()>& step);
  // Runs `action`, something that is not a game step (a command that only shows a window, a
  // timer's tick); false, and nothing is run, while a step runs.
  bool Run(const std::function<void()>& action);
  // Runs `action` now, or once the running step has ended, after what was asked for before
  // it; asked for again under the same name during one step, it still runs once.
  void RunWhenIdle(const std::string& name, std::function<void()> action);
  // Called at the end of every step, before what waits for the end: a step may leave the game
  // in a state it never rendered (the player to move after the last picture).
  void SetAfterStep(std::function<void()> hook) { afterStep = std::move(hook); }

  bool StepRunning() const { return depth > 0; }
  // During a step, what the waits kept queued is thrown away now: before a message box of the
  // step shows, so that a key pressed during a glide does not answer it unseen.
  void ThrowAwayQueuedInput();

 protected:
  bool eventFilter(QObject* target, QEvent* event) override;

 private:
  struct Waiting {
    std::string name;
    std::function<void()> action;
  };
  bool ForGuardedWindow(QObject* target) const;
  void StepEnded();

  int depth = 0;
  QPointer<QWidget> guarded;
  std::vector<QPointer<QObject>> kept;
  std::vector<Waiting> whenIdle;
  std::function<void()> afterStep;
};
