// The one guard of the program: nothing the player does while a game step runs reaches the
// game, now or when the step has ended; a close waits for the step.
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "app/responsive_clock.h"
#include "app/step_guard.h"
#include "platform/shell/file_dialog.h"
#include "platform/shell/help.h"
#include "tests/app/main_frame/main_frame_testing.h"

namespace {

// A step that waits as the game's pauses wait: window-system events and timers are handled
// meanwhile, and `during` runs in the middle of the wait.
void WaitingStep(const std::function<void()>& during) {
  ResponsiveClock clock;
  clock.Sleep(1);
  during();
  clock.Sleep(1);
}

TEST(StepGuardTest, ATimerAndInputDuringAWaitAreThrownAwayAndNotReplayed) {
  StepGuard guard;
  int ticks = 0, presses = 0, stepsRun = 0;
  QTimer timer;
  timer.setInterval(0);
  QObject::connect(&timer, &QTimer::timeout, [&] { guard.Run([&] { ++ticks; }); });
  QPushButton button;
  QObject::connect(&button, &QPushButton::clicked, [&] { guard.RunStep([&] { ++presses; }); });
  button.show();

  ASSERT_TRUE(guard.RunStep([&] {
    ++stepsRun;
    WaitingStep([&] {
      timer.start();
      QTest::mouseClick(&button, Qt::LeftButton);
      // Posted input waits in the queue, as the window system's does, until the step ends.
      QCoreApplication::postEvent(
          &button, new QMouseEvent(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5),
                                   Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
      QCoreApplication::postEvent(
          &button, new QMouseEvent(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5),
                                   Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
      QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
      EXPECT_TRUE(guard.StepRunning());
    });
    timer.stop();
  }));
  EXPECT_EQ(stepsRun, 1);
  EXPECT_EQ(ticks, 0);
  EXPECT_EQ(presses, 0);
  QCoreApplication::processEvents();
  EXPECT_EQ(presses, 0) << "input from the step replayed after it";

  // Between steps the same timer and button work.
  timer.start();
  QTRY_VERIFY(ticks > 0);
  timer.stop();
  QTest::mouseClick(&button, Qt::LeftButton);
  EXPECT_EQ(presses, 1);
}

TEST(StepGuardTest, WhatMustWaitRunsOnceWhenTheStepEnds) {
  StepGuard guard;
  int closes = 0;
  guard.RunWhenIdle([&] { ++closes; });
  EXPECT_EQ(closes, 1) << "with no step running it runs at once";
  bool nested = true;
  guard.RunStep([&] {
    guard.RunWhenIdle([&] { ++closes; });
    guard.RunWhenIdle([&] { ++closes; });
    nested = guard.RunStep([] {});
    EXPECT_EQ(closes, 1);
  });
  EXPECT_FALSE(nested) << "a step inside a step";
  EXPECT_EQ(closes, 2);
}

// Everything the player can press while Puter answers the down: buttons, shortcuts, clicks
// and a double click on the hand. None of it does anything, during the turn or after it.
TEST_F(MainFrameTest, EveryPressDuringPutersTurnIsThrownAway) {
  int dialogs = 0, helps = 0;
  shell::ScopedFileDialogHook dialogHook{[&](const shell::FileDialogCall&) {
    ++dialogs;
    return std::string();
  }};
  shell::ScopedHelpHook helpHook{[&](const shell::HelpCall&) { return ++helps > 0; }};
  ASSERT_NO_FATAL_FAILURE(Start());
  ASSERT_NO_FATAL_FAILURE(ClickButton("New"));
  const int down = g_playerHand[0];
  bool pressed = false;
  clock.onSleep = [&] {
    if (g_playerTurn != 0) return false;
    pressed = true;
    for (const char* button : {"Draw", "Draw", "New", "Save", "Open", "Help", "icon"}) {
      ClickButton(button);
    }
    for (auto key : {Qt::Key_D, Qt::Key_F1}) QTest::keyClick(frame, key);
    for (auto key : {Qt::Key_N, Qt::Key_O, Qt::Key_S})
      QTest::keyClick(frame, key, Qt::ControlModifier);
    ClickTable(g_playerSlot[1]);
    QTest::mouseDClick(&frame->stageWnd, Qt::LeftButton);
    return true;
  };
  int hand[HAND_SLOTS];
  std::copy(g_playerHand, g_playerHand + HAND_SLOTS, hand);
  ASSERT_NO_FATAL_FAILURE(ClickTable(g_playerSlot[0]));
  ASSERT_TRUE(pressed);
  QCoreApplication::processEvents();

  EXPECT_EQ(g_playerTurn, 1);
  EXPECT_TRUE(Arm(1)[0].domino == down || Arm(3)[0].domino == down) << "dealt again";
  for (int k = 0; k < HAND_SLOTS - 1; ++k) EXPECT_EQ(g_playerHand[k], hand[k + 1]) << k;
  for (int k = 0; k < HAND_SLOTS && g_playerHand[k] != 0; ++k) {
    EXPECT_EQ(DominoZ(g_playerHand[k]), TABLE_Z) << "lifted: slot " << k;
  }
  EXPECT_EQ(dialogs, 0);
  EXPECT_EQ(helps, 0);
  EXPECT_FALSE(frame->isMinimized());
  EXPECT_TRUE(Consistent());
}

}  // namespace
