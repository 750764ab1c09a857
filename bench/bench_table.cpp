// The whole table of a seeded game (all 28 dominoes on the line and in the hands) drawn through
// the stage at the sizes players use, and one pick on it.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/mid_game.h"
#include "platform/core/clock.h"
#include "tables/offscreen_table.h"

namespace {

// A mid-game table: a long line and both hands, the pile drawn down, drawn as the player sees it.
std::unique_ptr<OffscreenTable> MidGameTable(std::uint32_t width, std::uint32_t height) {
  core::FakeClock clock;
  core::ScopedTickSource tickSource(&clock);
  auto table = std::make_unique<OffscreenTable>(width, height, PLAYER_RENDER_OPTIONS);
  PlayToMidGame(*table);
  return table;
}

void BM_RenderTable(benchmark::State& state) {
  auto table = MidGameTable(static_cast<std::uint32_t>(state.range(0)),
                            static_cast<std::uint32_t>(state.range(1)));
  for (auto _ : state) {
    table->stage.Render();
    benchmark::DoNotOptimize(table->pixels.data());
  }
}
BENCHMARK(BM_RenderTable)
    ->Args({640, 480})
    ->Args({1920, 1080})
    ->Args({3840, 2160})
    ->Unit(benchmark::kMillisecond);

void BM_PickOnTable(benchmark::State& state) {
  auto table = MidGameTable(1920, 1080);
  table->stage.Render();
  for (auto _ : state) benchmark::DoNotOptimize(table->stage.viewport.Pick(960, 640));
}
BENCHMARK(BM_PickOnTable)->Unit(benchmark::kMicrosecond);

}  // namespace
