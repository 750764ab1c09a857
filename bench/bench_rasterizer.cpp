// The renderer's hot path: a table-like scene (28 dominoes, each a box, a capped tube and 12
// spheres of 256 faces) at the table's camera, rendered at three screen sizes with and without
// anti-aliasing, on one thread and on one per core (threads 0), and one pick.
#include <benchmark/benchmark.h>

#include "tests/rm/rm_testing.h"

namespace {

void RenderTable(benchmark::State& state) {
  const auto width = static_cast<std::uint32_t>(state.range(0));
  const auto height = static_cast<std::uint32_t>(state.range(1));
  rm_testing::Stage stage(width, height);
  const rm::RenderOptions options{state.range(2) != 0, static_cast<int>(state.range(3))};
  if (stage.device->SetRenderOptions(options) != S_OK) state.SkipWithError("options refused");
  rm_testing::BuildTable(&stage, 28);
  stage.Draw();  // warm: meshes prepared, buffers sized
  for (auto _ : state) {
    stage.viewport->Clear();
    stage.viewport->Render(stage.scene.Get());
    stage.device->Update();
    benchmark::DoNotOptimize(stage.pixels.data());
  }
}
void Cases(benchmark::internal::Benchmark* b) {
  const std::int64_t sizes[3][2] = {{640, 480}, {1920, 1080}, {3840, 2160}};
  for (const auto& size : sizes)
    for (std::int64_t antialias : {0, 1})
      for (std::int64_t threads : {1, 0}) b->Args({size[0], size[1], antialias, threads});
}
BENCHMARK(RenderTable)
    ->ArgNames({"width", "height", "aa", "threads"})
    ->Apply(Cases)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Two large meshes (spheres of 143 bands, 81,224 triangles in all) side by side, filling most
// of a 1920x1080 screen: what threads pay on when a band cannot skip a mesh by its box.
void RenderTwoLargeMeshes(benchmark::State& state) {
  rm_testing::Stage stage(1920, 1080);
  const rm::RenderOptions options{state.range(0) != 0, static_cast<int>(state.range(1))};
  if (stage.device->SetRenderOptions(options) != S_OK) state.SkipWithError("options refused");
  rm::Engine* engine = stage.engine.Get();
  auto sphere = rm_testing::MakeSphere(engine, 1, 143, {0.9f, 0.6f, 0.3f});
  const rm::Ref<rm::Frame> left =
      rm_testing::AddShape(engine, stage.scene.Get(), sphere.Get(), {-1.05f, 0, 4.4f});
  const rm::Ref<rm::Frame> right =
      rm_testing::AddShape(engine, stage.scene.Get(), sphere.Get(), {1.05f, 0, 4.4f});
  stage.Draw();
  for (auto _ : state) {
    stage.Draw();
    benchmark::DoNotOptimize(stage.pixels.data());
  }
}
BENCHMARK(RenderTwoLargeMeshes)
    ->ArgNames({"aa", "threads"})
    ->ArgsProduct({{0, 1}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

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
