#pragma once
// One game step at a time, and nothing from the player while it runs. A game step (a deal, a
// play with Puter's whole answer, a draw, Open, Preferences) is one synchronous chain with
// pauses in it; its waits keep the player's input queued. Every command, click on the table
// and timer of the program comes through this guard: while a step runs it is thrown away, and
// so is the input the waits kept, which reaches its handlers when the step ends while the step
// still counts as running. Only a close is kept, and carried out once the step has ended.
#include <functional>

class StepGuard {
 public:
  StepGuard() = default;
  StepGuard(const StepGuard&) = delete;
  StepGuard& operator=(const StepGuard&) = delete;

  // Runs `step` as a game step; false, and nothing is run, while another step runs.
  bool RunStep(const std::function<void()>& step);
  // Runs `action`, something that is not a game step (a command that only shows a window, a
  // timer's tick); false, and nothing is run, while a step runs.
  bool Run(const std::function<void()>& action);
  // Runs `action` now, or once the running step has ended; asked for twice during one step, it
  // still runs once.
  void RunWhenIdle(std::function<void()> action);
  // Called at the end of every step, before what waits for the end: a step may leave the game
  // in a state it never rendered (the player to move after the last picture).
  void SetAfterStep(std::function<void()> hook) { afterStep = std::move(hook); }

  bool StepRunning() const { return depth > 0; }
  // During a step, what the waits kept queued is thrown away now: before a message box of the
  // step shows, so that a key pressed during a glide does not answer it unseen.
  void ThrowAwayQueuedInput();

 private:
  int depth = 0;
  std::function<void()> whenIdle;
  std::function<void()> afterStep;
};
