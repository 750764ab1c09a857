// What a render of the 3D window repaints: only what changed while the window already shows
// the rest, all of it after anything that may have left other pixels on the screen or in the
// back buffer (the first render, an expose, a return from the background, a lock).
#include <gtest/gtest.h>

#include <QApplication>
#include <QPaintEvent>
#include <functional>
#include <vector>

#include "display/stage_wnd.h"
#include "game/state.h"
#include "platform/dd/present.h"
#include "scene3d/domino_table.h"
#include "tests/display/display_testing.h"

namespace {

constexpr int WIDTH = 400, HEIGHT = 300;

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

class StagePresentTest : public display_testing::DisplayTest {
 protected:
  void SetUp() override {
    FillPipTables();
    widget.resize(WIDTH, HEIGHT);
    ASSERT_TRUE(wnd.Create(&widget, 101, rm::D3DCOLOR_MONO));
    wnd.resize(WIDTH, HEIGHT);
    ASSERT_TRUE(wnd.DisplayUp());
    int set = 1;
    table.BuildTableScene(set, 1);
    table.PlaceDomino(9, g_pipLow[9], g_pipHigh[9], C3dTriple(0.0, -7.0, 0.0), 1, false);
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

  CStageWnd wnd;
  CDominoTable table{[this](C3dScene* scene) { wnd.SetScene(scene); }};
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
  const auto lock = [&] {
    CDDSurface& back = *wnd.DirectDraw()->backBuffer;
    dd::DDSURFACEDESC desc;
    desc.dwSize = dd::DDSURFACEDESC_SIZE;
    ASSERT_EQ(back.surface->Lock(nullptr, &desc, dd::DDLOCK_WAIT, nullptr), S_OK);
    back.surface->Unlock(desc.lpSurface);
  };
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
  const QImage shown = dd::PresentedPicture(&wnd).convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(wnd.grab().toImage().convertToFormat(QImage::Format_RGB32), shown);
}

}  // namespace
