// What a render of the 3D window repaints: only what changed while the window already shows
// the rest, all of it after anything that may have left other pixels on the screen or in the
// back buffer (the first render, an expose, a return from the background, a lock).
#include <gtest/gtest.h>

#include <QApplication>
#include <QPaintEvent>
#include <functional>
#include <vector>

#include "platform/dd/present.h"
#include "tests/display/stage_wnd_testing.h"

namespace {

using stage_wnd_testing::Plain;

// The bounding rectangles of the paints a widget gets, in its logical pixels.
class PaintLog : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint)
      areas.push_back(static_cast<QPaintEvent*>(event)->region().boundingRect());
    return false;
  }
  std::vector<QRect> areas;
};

class StagePresentTest : public stage_wnd_testing::StageWndTest {
 protected:
  void SetUp() override {
    StageWndTest::SetUp();
    BuildTable();
    wnd.OnActivateApp(true);
    QApplication::processEvents();
    wnd.installEventFilter(&log);
  }
  void TearDown() override { wnd.removeEventFilter(&log); }

  // What the next render paints, after `before`.
  QRect RenderAfter(const std::function<void()>& before) {
    before();
    log.areas.clear();
    clock.Advance(100);
    EXPECT_EQ(wnd.StepAndRender(1.0), 1);
    EXPECT_EQ(log.areas.size(), 1u);
    return log.areas.empty() ? QRect() : log.areas.back();
  }

  PaintLog log;
};

TEST_F(StagePresentTest, ARenderRepaintsWhatChangedUnlessTheWindowMayShowOtherPixels) {
  const QRect whole = wnd.rect();
  const auto nothing = [] {};
  const auto expose = [&] {
    wnd.update();
    QApplication::processEvents();
  };
  const auto backAgain = [&] {
    wnd.OnActivateApp(false);
    wnd.OnActivateApp(true);
  };
  const auto lock = [&] { BackBuffer(); };
  EXPECT_EQ(RenderAfter(nothing), whole) << "the first render";
  const QRect domino = RenderAfter(nothing);
  EXPECT_TRUE(whole.contains(domino));
  EXPECT_LT(domino.width() * domino.height(), whole.width() * whole.height() / 4);
  EXPECT_EQ(RenderAfter(expose), whole) << "after an expose";
  EXPECT_EQ(RenderAfter(nothing), domino);
  EXPECT_EQ(RenderAfter(backAgain), whole) << "back from the background";
  EXPECT_EQ(RenderAfter(nothing), domino);
  EXPECT_EQ(RenderAfter(lock), whole) << "after a lock";
  // The window still shows every pixel of the back buffer.
  EXPECT_EQ(Plain(dd::PresentedPicture(&wnd)), BackBuffer());
  EXPECT_EQ(Plain(wnd.grab().toImage()), BackBuffer());
}

}  // namespace
