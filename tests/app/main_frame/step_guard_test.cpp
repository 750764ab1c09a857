// The one guard of the program: nothing the player does while a game step runs reaches the
// game, now or when the step has ended; a close waits for the step.
#include <QPushButton>
#include <QShortcut>
#include <QTest>
#include <QTimer>
#include <string>
#include <vector>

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

TEST(StepGuardTest, WhatMustWaitQueuesInOrderAndRunsOnceWhenTheStepEnds) {
  StepGuard guard;
  std::vector<std::string> ran;
  guard.RunWhenIdle("close", [&] { ran.push_back("close now"); });
  EXPECT_EQ(ran, std::vector<std::string>{"close now"}) << "with no step running it runs at once";
  bool nested = true;
  guard.RunStep([&] {
    guard.RunWhenIdle("activation", [&] { ran.push_back("activation"); });
    guard.RunWhenIdle("close", [&] { ran.push_back("close"); });
    guard.RunWhenIdle("close", [&] { ran.push_back("close again"); });
    nested = guard.RunStep([] {});
    EXPECT_EQ(ran.size(), 1u);
  });
  EXPECT_FALSE(nested) << "a step inside a step";
  EXPECT_EQ(ran, (std::vector<std::string>{"close now", "activation", "close"}));
}

// A handler that forgets the guard still gets nothing while a step runs: a button, a key and a
// shortcut of the game's window, pressed during Puter's turn.
TEST_F(MainFrameTest, InputToAHandlerWithoutTheGuardIsDroppedDuringAStep) {
  ASSERT_NO_FATAL_FAILURE(Start());
  ASSERT_NO_FATAL_FAILURE(ClickButton("New"));
  int unguarded = 0;
  auto* button = new QPushButton(QStringLiteral("new"), frame);
  button->setGeometry(0, 0, 10, 10);
  button->show();
  QObject::connect(button, &QPushButton::clicked, [&] { ++unguarded; });
  auto* shortcut = new QShortcut(QKeySequence(Qt::Key_F7), frame);
  QObject::connect(shortcut, &QShortcut::activated, [&] { ++unguarded; });
  bool pressed = false;
  clock.onSleep = [&] {
    if (g_playerTurn != 0) return false;
    pressed = true;
    QTest::mouseClick(button, Qt::LeftButton);
    QTest::keyClick(button, Qt::Key_Space);
    QTest::keyClick(frame, Qt::Key_F7);
    return true;
  };
  ASSERT_NO_FATAL_FAILURE(ClickTable(g_playerSlot[0]));
  ASSERT_TRUE(pressed);
  QCoreApplication::processEvents();
  EXPECT_EQ(unguarded, 0);
  // Between steps the same handlers work.
  QTest::mouseClick(button, Qt::LeftButton);
  QTest::keyClick(frame, Qt::Key_F7);
  EXPECT_EQ(unguarded, 2);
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
