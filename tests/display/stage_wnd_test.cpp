// CStageWnd on the real table scene: the gates of StepAndRender, the rebuild of the chain on a
// real resize, SetScene without a stage, the snapshot painted while inactive, the presented
// picture, and the left-button pick. Runs at scale 1 and, registered a second time, at scale 2.
#include <gtest/gtest.h>

#include <QApplication>
#include <QResizeEvent>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "display/stage_wnd.h"
#include "game/rules/state.h"
#include "platform/dd/present.h"
#include "scene3d/domino_table.h"
#include "tests/display/stage_wnd_testing.h"

namespace {

using stage_wnd_testing::AT;
using stage_wnd_testing::DOMINO;
using stage_wnd_testing::HEIGHT;
using stage_wnd_testing::Plain;
using stage_wnd_testing::StageWndTest;
using stage_wnd_testing::WIDTH;
using Strings = std::vector<std::string>;

struct Press {
  int calls = 0;
  C3dShape* shape = nullptr;
  int x = -1, y = -1;
};

void RecordPress(C3dShape* shape, int x, int y, void* context) {
  auto* press = static_cast<Press*>(context);
  ++press->calls;
  press->shape = shape;
  press->x = x;
  press->y = y;
}

enum class Gate { OPEN, NEVER_ACTIVATED, DEACTIVATED, NO_SCENE, SCENE_WITHDRAWN, DISPLAY_DOWN };

const char* NameOf(Gate gate) {
  static const char* const names[] = {"Open",    "NeverActivated", "Deactivated",
                                      "NoScene", "SceneWithdrawn", "DisplayDown"};
  return names[static_cast<int>(gate)];
}
void PrintTo(Gate gate, std::ostream* out) {
  *out << NameOf(gate);
}
std::string GateName(const ::testing::TestParamInfo<Gate>& info) {
  return NameOf(info.param);
}

class StepAndRenderGateTest : public StageWndTest, public ::testing::WithParamInterface<Gate> {};

TEST_P(StepAndRenderGateTest, DrawsOnlyWhileActiveWithASceneAndTheDisplayUp) {
  const Gate gate = GetParam();
  if (gate != Gate::NO_SCENE) BuildTable();
  if (gate != Gate::NEVER_ACTIVATED) wnd.OnActivateApp(true);
  if (gate == Gate::DEACTIVATED) wnd.OnActivateApp(false);
  if (gate == Gate::SCENE_WITHDRAWN) {
    ASSERT_EQ(wnd.SetScene(nullptr), 1);
  }
  if (gate == Gate::DISPLAY_DOWN) BringDisplayDown();
  FillBackBuffer(0x123456);

  const bool draws = gate == Gate::OPEN;
  EXPECT_EQ(wnd.StepAndRender(1.0) != 0, draws);
  EXPECT_EQ(dd::PresentedPicture(&wnd).isNull(), !draws);
  const QImage back = BackBuffer();
  if (!draws) {
    QImage untouched(back.size(), QImage::Format_RGB32);
    untouched.fill(QColor(0x12, 0x34, 0x56));
    EXPECT_EQ(back, untouched);
    return;
  }
  const QRgb background = back.pixel(0, 0), pip = back.pixel(Project(0.0f, 0.5f, -0.26f));
  EXPECT_EQ(background, qRgb(0, 0, 0));
  EXPECT_NE(pip, background) << "the domino is drawn";
}

INSTANTIATE_TEST_SUITE_P(Gates, StepAndRenderGateTest,
                         ::testing::Values(Gate::OPEN, Gate::NEVER_ACTIVATED, Gate::DEACTIVATED,
                                           Gate::NO_SCENE, Gate::SCENE_WITHDRAWN,
                                           Gate::DISPLAY_DOWN),
                         GateName);

TEST_F(StageWndTest, ARealResizeRebuildsTheChainAndBringsTheSceneBack) {
  BuildTable();
  wnd.OnActivateApp(true);
  ASSERT_EQ(wnd.StepAndRender(1.0), 1);
  C3dStage* stage = wnd.Stage();
  CDirectDraw* draw = wnd.DirectDraw();
  // Moved away, the camera must come back to the scene's settings on the rebuilt stage.
  stage->camera.SetPosition(3.0, 4.0, 5.0, stage);

  // Same size, and a zero size (minimizing) and back: the chain stays as it is.
  driver.releases.clear();
  QResizeEvent same(wnd.size(), wnd.size());
  QApplication::sendEvent(&wnd, &same);
  wnd.resize(0, 0);
  wnd.resize(WIDTH, HEIGHT);
  EXPECT_TRUE(driver.releases.empty());
  EXPECT_EQ(wnd.Stage(), stage);
  EXPECT_EQ(wnd.DirectDraw(), draw);

  wnd.resize(WIDTH / 2 + 10, HEIGHT / 2 + 6);
  EXPECT_EQ(driver.releases, (Strings{"z-buffer", "device", "direct3d", "primary", "back buffer",
                                      "clipper", "ddraw"}));
  ASSERT_TRUE(wnd.DisplayUp());
  const int width = qRound((WIDTH / 2 + 10) * Ratio()), height = qRound((HEIGHT / 2 + 6) * Ratio());
  EXPECT_EQ(wnd.Width(), width);
  EXPECT_EQ(wnd.Height(), height);
  dd::DDSURFACEDESC back;
  ASSERT_TRUE(wnd.DirectDraw()->backBuffer->GetDescription(&back));
  EXPECT_EQ(back.dwWidth, static_cast<dd::DWORD>(width));
  EXPECT_EQ(back.dwHeight, static_cast<dd::DWORD>(height));

  C3dScene* scene = table.GetScene();
  EXPECT_EQ(wnd.Stage()->scene, scene);
  EXPECT_EQ(scene->stage, static_cast<C3dSceneViewer*>(wnd.Stage()));
  rm::D3DVECTOR camera{};
  wnd.Stage()->camera.GetPosition(camera, wnd.Stage());
  EXPECT_EQ(camera.x, static_cast<float>(scene->cameraPosition.x));
  EXPECT_EQ(camera.y, static_cast<float>(scene->cameraPosition.y));
  EXPECT_EQ(camera.z, static_cast<float>(scene->cameraPosition.z));

  // The first render after it shows the table whole in the new picture.
  clock.Advance(100);
  ASSERT_EQ(wnd.StepAndRender(1.0), 1);
  const QImage shown = Plain(dd::PresentedPicture(&wnd));
  EXPECT_EQ(shown.size(), QSize(width, height));
  EXPECT_EQ(shown, BackBuffer());
  EXPECT_NE(shown.pixel(Project(0.42f, -0.9f, -0.2f)) & 0xFFFFFF, 0u);
}

TEST_F(StageWndTest, SetSceneWithoutAStageReturnsZeroAndStoresNothing) {
  BuildTable();
  C3dScene* scene = table.GetScene();
  {
    CStageWnd fresh;
    EXPECT_EQ(fresh.SetScene(scene), 0);
    ASSERT_TRUE(fresh.Create(&widget, 102, rm::D3DCOLOR_MONO, PLAYER_RENDER_OPTIONS));
    EXPECT_EQ(fresh.Stage()->scene, nullptr);
    fresh.OnActivateApp(true);
    EXPECT_EQ(fresh.StepAndRender(1.0), 0);
  }
  // With the display down after a failed rebuild, the scene it had stays its scene.
  wnd.OnActivateApp(true);
  BringDisplayDown();
  EXPECT_EQ(wnd.Stage(), nullptr);
  EXPECT_EQ(wnd.SetScene(nullptr), 0);
  BringDisplayUp();
  EXPECT_EQ(wnd.Stage()->scene, scene);
  EXPECT_EQ(wnd.StepAndRender(1.0), 1);
}

// Counts the paints a widget gets.
class PaintCounter : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
  int paints = 0;
};

// On every display depth; 8 bits paint through the snapshot's palette.
class InactiveTest : public StageWndTest, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    driver.mode.bitsPerPixel = static_cast<dd::DWORD>(GetParam());
    StageWndTest::SetUp();
  }
};

TEST_P(InactiveTest, TheWindowPaintsTheSnapshotAndRepaintsItOnAPaletteChange) {
  BuildTable();
  wnd.OnActivateApp(true);
  ASSERT_EQ(wnd.StepAndRender(1.0), 1);
  QImage rendered = Plain(dd::PresentedPicture(&wnd));
  // The 16-bit snapshot is 5-5-5: green keeps its top five bits.
  if (GetParam() == 16) rendered = Plain(rendered.convertToFormat(QImage::Format_RGB555));
  PaintCounter counter;
  wnd.installEventFilter(&counter);
  QApplication::processEvents();

  // Active: a palette change elsewhere is none of the window's business.
  counter.paints = 0;
  wnd.OnPaletteChanged(&widget);
  QApplication::processEvents();
  EXPECT_EQ(counter.paints, 0);

  wnd.OnActivateApp(false);
  ASSERT_NE(wnd.Snapshot(), nullptr);
  // Whatever the widget keeps meanwhile, the snapshot of the last picture is what it paints.
  const dd::RECT area = dd::ScreenRectOf(&wnd);
  QImage other(wnd.Width(), wnd.Height(), QImage::Format_RGB32);
  other.fill(qRgb(200, 0, 0));
  clock.Advance(100);
  ASSERT_EQ(dd::PresentPicture(&wnd, area, other), S_OK);
  EXPECT_EQ(Plain(wnd.grab().toImage()), rendered);

  counter.paints = 0;
  wnd.OnPaletteChanged(&widget);
  QApplication::processEvents();
  EXPECT_GE(counter.paints, 1);
  EXPECT_EQ(Plain(wnd.grab().toImage()), rendered);
  wnd.removeEventFilter(&counter);
}

INSTANTIATE_TEST_SUITE_P(Depths, InactiveTest, ::testing::Values(8, 16, 24, 32));

TEST_F(StageWndTest, TheWidgetShowsTheBackBufferAfterARender) {
  BuildTable();
  wnd.OnActivateApp(true);
  // Moved inside its parent, and with the parent moved on the screen, the window still
  // presents into its own area.
  wnd.move(12, 8);
  widget.move(150, 90);
  ASSERT_EQ(wnd.StepAndRender(1.0), 1);
  const QImage back = BackBuffer();
  ASSERT_EQ(back.size(), QSize(wnd.Width(), wnd.Height()));
  EXPECT_EQ(Plain(dd::PresentedPicture(&wnd)), back);
  EXPECT_EQ(Plain(wnd.grab().toImage()), back);
  EXPECT_NE(back.pixel(Project(0.0f, 0.5f, -0.26f)), back.pixel(0, 0)) << "the domino is drawn";
}

TEST_F(StageWndTest, ALeftPressPicksThePipTheBarOrTheBody) {
  BuildTable();
  wnd.OnActivateApp(true);
  ASSERT_EQ(wnd.StepAndRender(1.0), 1);
  Press press;
  wnd.SetPickHandler(RecordPress, &press, 1);

  struct Case {
    float x, y, z;
    const char* name;  // null: the background
  };
  const Case cases[] = {{0.0f, 0.5f, -0.26f, "Sphere (Clone)"},
                        {0.0f, 0.0f, -0.23f, "Tube (Clone)"},
                        {0.42f, -0.9f, -0.2f, "Cuboid (Clone)"},
                        {-3.0f, 2.0f, 0.0f, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name ? c.name : "background");
    const QPoint device = Project(c.x, c.y, c.z);
    const QPoint logical(static_cast<int>(device.x() / Ratio()),
                         static_cast<int>(device.y() / Ratio()));
    press = Press{};
    QTest::mousePress(&wnd, Qt::RightButton, {}, logical);
    QTest::mouseRelease(&wnd, Qt::RightButton, {}, logical);
    EXPECT_EQ(press.calls, 0) << "the right button picks nothing";

    QTest::mousePress(&wnd, Qt::LeftButton, {}, logical);
    QTest::mouseRelease(&wnd, Qt::LeftButton, {}, logical);
    ASSERT_EQ(press.calls, 1);
    EXPECT_EQ(press.x, static_cast<int>(logical.x() * Ratio()));
    EXPECT_EQ(press.y, static_cast<int>(logical.y() * Ratio()));
    if (c.name == nullptr) {
      EXPECT_EQ(press.shape, nullptr);
      continue;
    }
    ASSERT_NE(press.shape, nullptr);
    EXPECT_EQ(press.shape->name, c.name);
    EXPECT_TRUE(press.shape == Domino() || press.shape->HasAncestor(Domino()));
  }

  // With picking switched off a left press reaches no handler.
  wnd.SetPickHandler(RecordPress, &press, 0);
  press = Press{};
  const QPoint pip = Project(0.0f, 0.5f, -0.26f) / Ratio();
  QTest::mouseClick(&wnd, Qt::LeftButton, {}, pip);
  EXPECT_EQ(press.calls, 0);
}

}  // namespace
