// How close the table's picture comes to many samples per pixel: the table-like scene at
// 1920x1080, aliased and anti-aliased, against the same view drawn aliased at four times the
// width and height and box-filtered (16 samples per pixel). The counters give the mean error
// (mean absolute difference of the three channels, 0..255) on silhouettes, on intersections
// (where a pip or a bar cuts its domino's face) and over the whole picture; the time is the
// render's.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "tests/rm/rm_testing.h"

namespace {

constexpr std::uint32_t WIDTH = 1920, HEIGHT = 1080, SCALE = 4;

enum PixelClass : std::uint8_t { INSIDE, SILHOUETTE, INTERSECTION, OTHER_EDGE };

// The 16-sample picture, and which pixels are edges of which kind.
struct Reference {
  std::vector<std::uint32_t> pixels;
  std::vector<PixelClass> classes;
};

Reference MakeReference() {
  rm_testing::Stage stage(WIDTH * SCALE, HEIGHT * SCALE);
  stage.device->SetRenderOptions({false, 0});
  rm_testing::BuildTable(&stage, 28);
  stage.Draw();
  const std::vector<std::uint32_t> fine = stage.pixels;
  const rm::PixelBuffers buffers = stage.device->GetPixelBuffers();
  const std::vector<float> depth(buffers.depth, buffers.depth + fine.size());
  // Unlit and flat, every sample shows its mesh's own colour: the bodies' and the pips' and
  // bars' differ.
  stage.device->SetQuality(rm::D3DRMRENDER_UNLITFLAT);
  stage.Draw();
  const std::vector<std::uint32_t>& surface = stage.pixels;

  Reference r;
  r.pixels.resize(std::size_t{WIDTH} * HEIGHT);
  r.classes.resize(r.pixels.size());
  const std::size_t stride = std::size_t{WIDTH} * SCALE;
  for (std::uint32_t y = 0; y < HEIGHT; ++y)
    for (std::uint32_t x = 0; x < WIDTH; ++x) {
      std::uint32_t sum[3] = {0, 0, 0};
      bool empty = false, jump = false, mixed = false, differs = false;
      const std::size_t first = (std::size_t{y} * SCALE) * stride + x * SCALE;
      for (std::uint32_t j = 0; j < SCALE; ++j)
        for (std::uint32_t i = 0; i < SCALE; ++i) {
          const std::size_t at = first + j * stride + i;
          for (int c = 0; c < 3; ++c) sum[c] += (fine[at] >> (8 * c)) & 0xFF;
          empty |= depth[at] <= 0;
          mixed |= surface[at] != surface[first];
          differs |= fine[at] != fine[first];
          // Neighbouring samples more than 2% apart in distance: one surface in front of another.
          if (i + 1 < SCALE && std::abs(depth[at + 1] - depth[at]) > 0.02f * depth[at]) jump = true;
          if (j + 1 < SCALE && std::abs(depth[at + stride] - depth[at]) > 0.02f * depth[at])
            jump = true;
        }
      std::uint32_t color = 0;
      for (int c = 0; c < 3; ++c) color |= ((sum[c] + 8) / 16) << (8 * c);
      const std::size_t p = std::size_t{y} * WIDTH + x;
      r.pixels[p] = color;
      r.classes[p] = !differs                   ? INSIDE
                     : (empty && mixed) || jump ? SILHOUETTE
                     : mixed && !empty          ? INTERSECTION
                     : empty                    ? SILHOUETTE
                                                : OTHER_EDGE;
    }
  return r;
}

const Reference& TheReference() {
  static const Reference reference = MakeReference();
  return reference;
}

double Error(std::uint32_t a, std::uint32_t b) {
  double e = 0;
  for (int c = 0; c < 3; ++c)
    e +=
        std::abs(static_cast<int>((a >> (8 * c)) & 0xFF) - static_cast<int>((b >> (8 * c)) & 0xFF));
  return e / 3;
}

void AntialiasQuality(benchmark::State& state) {
  const Reference& reference = TheReference();
  rm_testing::Stage stage(WIDTH, HEIGHT);
  stage.device->SetRenderOptions({state.range(0) != 0, 1});
  rm_testing::BuildTable(&stage, 28);
  stage.Draw();
  for (auto _ : state) {
    stage.Draw();
    benchmark::DoNotOptimize(stage.pixels.data());
  }
  double sum[4] = {0, 0, 0, 0}, whole = 0;
  double count[4] = {0, 0, 0, 0};
  for (std::size_t p = 0; p < reference.pixels.size(); ++p) {
    const double e = Error(stage.pixels[p], reference.pixels[p]);
    sum[reference.classes[p]] += e;
    count[reference.classes[p]] += 1;
    whole += e;
  }
  state.counters["silhouette_error"] = sum[SILHOUETTE] / count[SILHOUETTE];
  state.counters["intersection_error"] = sum[INTERSECTION] / count[INTERSECTION];
  state.counters["whole_error"] = whole / static_cast<double>(reference.pixels.size());
  state.counters["silhouette_pixels"] = count[SILHOUETTE];
  state.counters["intersection_pixels"] = count[INTERSECTION];
}
BENCHMARK(AntialiasQuality)
    ->ArgName("aa")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
