// The start display's idle hook wakes only while something can be drawn: the window exposed and
// the game active. Hidden (as a minimize leaves it) it sleeps; shown again it goes on; once it
// asks for no more it stays stopped.
#include "app/idle_hook.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>

namespace {

TEST(IdleHook, CallsBackOnlyWhileItsWindowIsExposedAndStopsForGoodWhenAskedTo) {
  QWidget window;
  window.resize(200, 100);
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  int calls = 0;
  bool more = true;
  IdleHook hook([&] {
    ++calls;
    return more;
  });
  hook.Start(window.windowHandle());
  ASSERT_TRUE(QTest::qWaitFor([&] { return calls >= 2; }, 5000));

  window.hide();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !window.windowHandle()->isExposed(); }, 5000));
  EXPECT_FALSE(hook.Running());
  const int hidden = calls;

  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  ASSERT_TRUE(QTest::qWaitFor([&] { return calls >= hidden + 2; }, 5000));

  more = false;
  ASSERT_TRUE(QTest::qWaitFor([&] { return !hook.Running(); }, 5000));
  const int last = calls;
  window.hide();
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QCoreApplication::processEvents();
  EXPECT_FALSE(hook.Running());
  EXPECT_EQ(calls, last);
}

}  // namespace
