// The whole frame as the player gets it: the table of a seeded game rendered into the 3D
// window's back buffer, presented into the window and painted into its backing store, on Qt's
// offscreen platform. Render and present are timed apart: the counters render_ms and
// present_ms are per frame, and their sum is the frame. As in the game, a frame presents what
// its render changed (the table's box), after a first present of the whole window.
//
// Arguments: width, height, aa (1: anti-aliased edges), threads (1: the calling thread only,
// 0: one band worker per core).
//
// BM_StartDisplay is the start display's frame (the double six turning on black, one step a
// frame, as the idle hook draws it), timed as the process's CPU time over all its threads: what
// the running program pays for it 60 times a second, band workers' wake-ups included.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "bench/mid_game.h"
#include "display/stage_wnd.h"
#include "game/rules/state.h"
#include "platform/core/clock.h"
#include "platform/dd/present.h"
#include "tables/scene_table.h"

namespace {

void EnsureApplication() {
  static int argc = 1;
  static char name[] = "bench_frame";
  static char* argv[] = {name, nullptr};
  static QApplication* app = [] {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return new QApplication(argc, argv);
  }();
  benchmark::DoNotOptimize(app);
}

// The game's table shown in a 3D window of its own, which fills a shown top-level widget.
class WindowTable : public SceneTable {
 public:
  WindowTable(int width, int height, const rm::RenderOptions& options)
      : SceneTable([this](C3dScene* scene) { wnd.SetScene(scene); }) {
    frame.setGeometry(0, 0, width, height);
    frame.show();
    // Qt paints only into an exposed window; the offscreen platform exposes it through an
    // event.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!frame.windowHandle()->isExposed() && std::chrono::steady_clock::now() < deadline)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    wnd.installEventFilter(&paints);
    ready = wnd.Create(&frame, 101, rm::D3DCOLOR_MONO, options);
    wnd.resize(width, height);
    wnd.OnActivateApp(true);
    ready = ready && wnd.DisplayUp() && wnd.Width() == width && wnd.Height() == height;
  }
  ~WindowTable() override {
    dominoTable.DestroyScene();
    dominoTable.SetSceneAttachment({});
  }

  void RenderTable() override { wnd.StepAndRender(1.0); }
  void SetPaneText(int, const std::string&) override {}
  void MessageBox(const std::string&, unsigned) override {}
  void PlaySound(int) override {}

  // Counts the paints the 3D window gets.
  struct PaintCounter : QObject {
    bool eventFilter(QObject*, QEvent* event) override {
      count += event->type() == QEvent::Paint;
      return false;
    }
    int count = 0;
  };

  QWidget frame;
  CStageWnd wnd;
  PaintCounter paints;
  bool ready = false;
};

// A mid-game table: a long line and both hands, the pile drawn down.
std::unique_ptr<WindowTable> MidGameTable(int width, int height, const rm::RenderOptions& options) {
  auto table = std::make_unique<WindowTable>(width, height, options);
  PlayToMidGame(*table);
  return table;
}

double Seconds(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double>(d).count();
}

// Both benchmarks' arguments 2 and 3: aa and threads.
rm::RenderOptions OptionsOf(const benchmark::State& state) {
  rm::RenderOptions options;
  options.antialias = state.range(2) != 0;
  options.threads = static_cast<int>(state.range(3));
  return options;
}

void BM_WholeFrame(benchmark::State& state) {
  EnsureApplication();
  // Presents are paced to the display frame; a fake clock lets the pacing take no time.
  core::FakeClock clock;
  core::ScopedTickSource tickSource(&clock);
  const rm::RenderOptions options = OptionsOf(state);
  auto table =
      MidGameTable(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), options);
  CStageWnd& wnd = table->wnd;
  if (!table->ready) {
    state.SkipWithError("the 3D window did not come up at this size");
    return;
  }

  const dd::RECT source{0, 0, wnd.Width(), wnd.Height()};
  const dd::RECT screen = dd::ScreenRectOf(&wnd);
  CDirectDraw& draw = *wnd.DirectDraw();
  // Every present must paint the window, or the figure would leave out Qt's part.
  const int paintsBefore = table->paints.count;
  draw.primary->Blt(&screen, *draw.backBuffer, &source, dd::DDBLT_WAIT, nullptr);
  if (table->paints.count == paintsBefore) {
    state.SkipWithError("a present did not paint the window");
    return;
  }
  // Then each frame as the game draws one: what the render changed is presented.
  double render = 0, present = 0;
  std::int64_t frames = 0;
  const int paintsFirst = table->paints.count;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    wnd.Stage()->Render();
    const auto rendered = std::chrono::steady_clock::now();
    wnd.PresentChanged();
    const auto presented = std::chrono::steady_clock::now();
    render += Seconds(rendered - start);
    present += Seconds(presented - rendered);
    ++frames;
  }
  if (table->paints.count - paintsFirst < frames) {
    state.SkipWithError("a present did not paint the window");
    return;
  }
  using benchmark::Counter;
  state.counters["render_ms"] = Counter(render * 1e3, Counter::kAvgIterations);
  state.counters["present_ms"] = Counter(present * 1e3, Counter::kAvgIterations);
}
BENCHMARK(BM_WholeFrame)
    ->ArgNames({"w", "h", "aa", "threads"})
    ->ArgsProduct({{640}, {480}, {0, 1}, {1, 0}})
    ->ArgsProduct({{1920}, {1080}, {0, 1}, {1, 0}})
    ->ArgsProduct({{3840}, {2160}, {0, 1}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_StartDisplay(benchmark::State& state) {
  EnsureApplication();
  core::FakeClock clock;
  core::ScopedTickSource tickSource(&clock);
  const rm::RenderOptions options = OptionsOf(state);
  ResetGameState();
  FillPipTables();
  WindowTable table(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), options);
  if (!table.ready) {
    state.SkipWithError("the 3D window did not come up at this size");
    return;
  }
  table.BuildTableScene();
  table.PlaceDomino(28, C3dTriple(0.0, -7.0, 0.0), 1);
  if (C3dScene* scene = table.dominoTable.GetScene()) scene->SetBackgroundColor(0.0, 0.0, 0.0);
  table.wnd.StepAndRender(1.0);  // the first frame presents the whole window
  for (auto _ : state) {
    if (!table.wnd.StepAndRender(1.0)) {
      state.SkipWithError("the start display did not draw");
      return;
    }
  }
}
BENCHMARK(BM_StartDisplay)
    ->ArgNames({"w", "h", "aa", "threads"})
    ->ArgsProduct({{1920}, {1080}, {1}, {1, 0}})
    ->ArgsProduct({{3840}, {2160}, {0, 1}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();

}  // namespace
