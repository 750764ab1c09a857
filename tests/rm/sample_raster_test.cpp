// The sampled pixels' raster loop: the vector loop and the portable one give the same samples,
// and each sample keeps the nearest surface whatever the order of drawing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <vector>

#include "platform/rm/raster/sample_raster.h"
#include "platform/rm/raster/sampled_pixels.h"
#include "platform/rm/raster/triangle_setup.h"

namespace {

constexpr std::int32_t WIDTH = 40, HEIGHT = 24;

// Every pixel of a small canvas sampled, and the centres' own buffers beside.
struct SampledCanvas {
  std::vector<std::uint32_t> color = std::vector<std::uint32_t>(WIDTH * HEIGHT, 0);
  std::vector<float> depth = std::vector<float>(WIDTH * HEIGHT, 0.0f);
  std::vector<std::uint32_t> index = std::vector<std::uint32_t>(WIDTH * HEIGHT, 0);
  rm::SampledBand band;
  const rm::PixelRect area{0, 0, WIDTH, HEIGHT};

  SampledCanvas() { rm::ListSampledPixels({area}, area, index.data(), area, 0x102030, &band); }

  rm::RasterTarget Target() {
    rm::RasterTarget target{color.data(), WIDTH, depth.data(), WIDTH, area, area, true};
    target.sampled = &band;
    return target;
  }
  // The samples' depths and colours, bit for bit.
  std::vector<std::uint32_t> Samples() const {
    std::vector<std::uint32_t> out;
    for (const rm::SampledPixel& pixel : band.pixels)
      for (int s = 0; s < rm::SAMPLES; ++s) {
        std::uint32_t bits;
        std::memcpy(&bits, &pixel.depth[s], sizeof bits);
        out.push_back(bits);
        out.push_back(pixel.color[s]);
      }
    return out;
  }
};

struct Triangle {
  rm::ScreenVertex a, b, c;
};

// Seeded triangles from a few pixels to most of the canvas, some crossing each other in depth,
// some drawn twice at the same depth in another colour (the tie rule).
std::vector<Triangle> SomeTriangles(unsigned seed) {
  std::mt19937 random(seed);
  std::uniform_real_distribution<float> unit(0, 1);
  std::vector<Triangle> out;
  for (int i = 0; i < 300; ++i) {
    const float size = i % 10 == 0 ? 30 : 0.3f + 3 * unit(random);
    const float x = unit(random) * WIDTH, y = unit(random) * HEIGHT;
    rm::ScreenVertex v[3];
    for (rm::ScreenVertex& corner : v)
      corner = {x + size * (unit(random) - 0.5f),
                y + size * (unit(random) - 0.5f),
                0.1f + 0.05f * unit(random),
                255 * unit(random),
                255 * unit(random),
                255 * unit(random)};
    out.push_back({v[0], v[1], v[2]});
    out.push_back({v[0], v[2], v[1]});  // the other winding: one of the two faces the camera
    if (i % 7 == 0) {
      for (rm::ScreenVertex& corner : v) corner.red = 255 - corner.red;
      out.push_back({v[0], v[1], v[2]});
      out.push_back({v[0], v[2], v[1]});
    }
  }
  return out;
}

void Draw(const std::vector<Triangle>& triangles, bool portable, SampledCanvas* canvas) {
  const rm::RasterTarget target = canvas->Target();
  for (const Triangle& t : triangles) {
    if (portable)
      rm::DrawIntoSamplesPortable(rm::Snap(t.a), rm::Snap(t.b), rm::Snap(t.c), false, target);
    else
      rm::DrawIntoSamples(rm::Snap(t.a), rm::Snap(t.b), rm::Snap(t.c), false, target);
  }
}

TEST(SampleRasterTest, TheVectorLoopGivesThePortableLoopsSamples) {
  for (unsigned seed : {1u, 2u, 3u}) {
    const std::vector<Triangle> triangles = SomeTriangles(seed);
    SampledCanvas vector, portable;
    Draw(triangles, false, &vector);
    Draw(triangles, true, &portable);
    const std::vector<std::uint32_t> samples = portable.Samples();
    EXPECT_TRUE(vector.Samples() == samples) << "seed " << seed;
    // The scene leaves a mix: some samples untouched, most covered.
    EXPECT_GT(std::count(samples.begin(), samples.end(), 0x102030u), 0);
    EXPECT_LT(std::count(samples.begin(), samples.end(), 0x102030u), WIDTH * HEIGHT);
  }
}

TEST(SampleRasterTest, EachSampleKeepsTheNearestSurfaceWhateverTheOrder) {
  std::vector<Triangle> triangles = SomeTriangles(4);
  SampledCanvas forward, backward;
  Draw(triangles, false, &forward);
  std::reverse(triangles.begin(), triangles.end());
  Draw(triangles, false, &backward);
  EXPECT_TRUE(forward.Samples() == backward.Samples());
}

}  // namespace
