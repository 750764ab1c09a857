// The sampled pixels' raster loop: the vector loop and the portable one give the same samples
// and centres, each sample keeps the nearest surface whatever the order of drawing, and small
// and large triangles cover exactly the samples and centres inside their edges.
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

void Draw(const std::vector<Triangle>& triangles, bool portable, bool centres,
          SampledCanvas* canvas) {
  const rm::RasterTarget target = canvas->Target();
  for (const Triangle& t : triangles) {
    const rm::RasterVertex a = rm::Snap(t.a), b = rm::Snap(t.b), c = rm::Snap(t.c);
    if (portable)
      rm::DrawIntoSamplesPortable(a, b, c, false, centres, target);
    else
      rm::DrawIntoSamples(a, b, c, false, centres, target);
  }
}

template <class T>
std::vector<std::uint32_t> Bits(const std::vector<T>& values) {
  std::vector<std::uint32_t> out(values.size());
  std::memcpy(out.data(), values.data(), values.size() * sizeof(T));
  return out;
}

TEST(SampleRasterTest, TheVectorLoopGivesThePortableLoopsSamples) {
  for (bool centres : {false, true})
    for (unsigned seed : {1u, 2u, 3u}) {
      const std::vector<Triangle> triangles = SomeTriangles(seed);
      SampledCanvas vector, portable;
      Draw(triangles, false, centres, &vector);
      Draw(triangles, true, centres, &portable);
      const std::vector<std::uint32_t> samples = portable.Samples();
      EXPECT_TRUE(vector.Samples() == samples) << "seed " << seed;
      EXPECT_TRUE(Bits(vector.depth) == Bits(portable.depth)) << "seed " << seed;
      EXPECT_TRUE(vector.color == portable.color) << "seed " << seed;
      // The scene leaves a mix: some samples untouched, most covered.
      EXPECT_GT(std::count(samples.begin(), samples.end(), 0x102030u), 0);
      EXPECT_LT(std::count(samples.begin(), samples.end(), 0x102030u), WIDTH * HEIGHT);
    }
}

TEST(SampleRasterTest, EachSampleKeepsTheNearestSurfaceWhateverTheOrder) {
  std::vector<Triangle> triangles = SomeTriangles(4);
  SampledCanvas forward, backward;
  Draw(triangles, false, true, &forward);
  std::reverse(triangles.begin(), triangles.end());
  Draw(triangles, false, true, &backward);
  EXPECT_TRUE(forward.Samples() == backward.Samples());
  EXPECT_TRUE(Bits(forward.depth) == Bits(backward.depth));
}

// Whether point (x, y), in subpixels, lies inside the triangle by its edge functions and the
// fill rule (a clockwise triangle).
bool Inside(const rm::RasterVertex& a, const rm::RasterVertex& b, const rm::RasterVertex& c,
            std::int32_t x, std::int32_t y) {
  const rm::RasterVertex* v[3] = {&a, &b, &c};
  for (int i = 0; i < 3; ++i)
    if (rm::MakeEdge(*v[(i + 1) % 3], *v[(i + 2) % 3], x, y).value < 0) return false;
  return true;
}

// One triangle at a time, small and large, on a clear canvas: a sample is covered exactly where
// the edge functions put it inside, and with centres a pixel centre likewise, and nowhere does
// a triangle facing away draw.
TEST(SampleRasterTest, ATriangleCoversTheSamplesAndCentresItsEdgesHold) {
  std::vector<Triangle> triangles = SomeTriangles(5);
  // Corners on pixel centres: centres on every edge, where the fill rule decides.
  for (const float size : {1.0f, 2.0f, 8.0f}) {
    const rm::ScreenVertex a{3.5f, 2.5f, 0.1f, 10, 20, 30}, b{3.5f + size, 2.5f, 0.1f, 10, 20, 30},
        c{3.5f, 2.5f + size, 0.1f, 10, 20, 30}, d{3.5f + size, 2.5f + size, 0.1f, 10, 20, 30};
    for (const Triangle& t : {Triangle{a, b, c}, Triangle{b, d, c}, Triangle{a, c, b}})
      triangles.insert(triangles.begin(), {t, t, t});  // the test takes every third
  }
  int small = 0, drawnCentres = 0;
  for (std::size_t t = 0; t < triangles.size(); t += 3) {
    const rm::RasterVertex a = rm::Snap(triangles[t].a), b = rm::Snap(triangles[t].b),
                           c = rm::Snap(triangles[t].c);
    const bool front = rm::ScreenArea(a, b, c) > 0;
    SampledCanvas canvas;
    const bool tookCentres = rm::DrawIntoSamples(a, b, c, false, true, canvas.Target());
    small += tookCentres;
    for (const rm::SampledPixel& pixel : canvas.band.pixels) {
      const std::int32_t y = static_cast<std::int32_t>(&pixel - canvas.band.pixels.data()) / WIDTH;
      const std::int32_t cx = pixel.x * rm::SUBPIXEL_ONE + rm::SUBPIXEL_ONE / 2;
      const std::int32_t cy = y * rm::SUBPIXEL_ONE + rm::SUBPIXEL_ONE / 2;
      for (int s = 0; s < rm::SAMPLES; ++s) {
        const bool inside =
            front && Inside(a, b, c, cx + rm::SAMPLE_OFFSET[s][0], cy + rm::SAMPLE_OFFSET[s][1]);
        ASSERT_EQ(pixel.depth[s] > 0, inside)
            << "triangle " << t << " pixel " << pixel.x << "," << y << " sample " << s;
      }
      const bool centre = canvas.depth[std::size_t(y) * WIDTH + pixel.x] > 0;
      drawnCentres += centre;
      ASSERT_EQ(centre, tookCentres && front && Inside(a, b, c, cx, cy))
          << "triangle " << t << " pixel " << pixel.x << "," << y;
    }
  }
  // Both paths were taken, and some small triangles held centres.
  EXPECT_GT(small, 0);
  EXPECT_LT(small, static_cast<int>(triangles.size() / 3));
  EXPECT_GT(drawnCentres, 0);
}

}  // namespace
