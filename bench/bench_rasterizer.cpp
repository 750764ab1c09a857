// The renderer's hot path: a table-like scene (28 dominoes, each a box, a capped tube and 12
// spheres of 256 faces) at the table's camera, rendered at three screen sizes, and one pick.
#include <benchmark/benchmark.h>

#include "tests/rm/rm_testing.h"

namespace {

void RenderTable(benchmark::State& state) {
  const auto width = static_cast<std::uint32_t>(state.range(0));
  const auto height = static_cast<std::uint32_t>(state.range(1));
  rm_testing::Stage stage(width, height);
  rm_testing::BuildTable(&stage, 28);
  stage.Draw();  // warm: meshes prepared, buffers sized
  for (auto _ : state) {
    stage.viewport->Clear();
    stage.viewport->Render(stage.scene.Get());
    stage.device->Update();
    benchmark::DoNotOptimize(stage.pixels.data());
  }
}
BENCHMARK(RenderTable)
    ->Args({640, 480})
    ->Args({1920, 1080})
    ->Args({3840, 2160})
    ->Unit(benchmark::kMillisecond);

void PickTable(benchmark::State& state) {
  rm_testing::Stage stage(1920, 1080);
  const rm_testing::Table table = rm_testing::BuildTable(&stage, 28);
  rm::D3DVECTOR world{}, local{0, 0, 0};
  table.pips[12 * 10 + 4]->Transform(&world, &local);
  rm::D3DRMVECTOR4D screen{};
  stage.viewport->Transform(&screen, &world);
  for (auto _ : state) {
    rm::Ref<rm::PickedArray> picked;
    stage.viewport->Pick(static_cast<int>(screen.x), static_cast<int>(screen.y), picked.Out());
    benchmark::DoNotOptimize(picked->GetSize());
  }
}
BENCHMARK(PickTable)->Unit(benchmark::kMicrosecond);

}  // namespace
