// The raster loop four pixels at a time against the one-pixel loop: the same picture, depth
// and edge marks, bit for bit, aliased and anti-aliased.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <random>
#include <vector>

#include "platform/rm/raster/triangle_raster.h"
#include "tests/rm/rm_testing.h"

namespace {

using rm::RasterLoop;
using rm::Ref;
using rm_testing::Stage;

// Draws with one loop for the life of the scope, then goes back to the four-pixel one.
struct ScopedLoop {
  explicit ScopedLoop(RasterLoop loop) : available(rm::SetRasterLoop(loop)) {}
  ~ScopedLoop() { rm::SetRasterLoop(RasterLoop::FOUR_PIXELS); }
  bool available;
};

// Colour then depth, as bytes.
std::vector<std::uint8_t> Buffers(const rm::PixelBuffers& b) {
  std::vector<std::uint8_t> bytes(std::size_t{b.width} * b.height * 8);
  std::memcpy(bytes.data(), b.color, bytes.size() / 2);
  std::memcpy(bytes.data() + bytes.size() / 2, b.depth, bytes.size() / 2);
  return bytes;
}

struct Scene {
  const char* name;
  std::vector<std::uint8_t> (*draw)(rm::RenderOptions options);
};

// The table at two sizes: most triangles a pixel or two, the dominoes' faces tens of pixels.
std::vector<std::uint8_t> Table(std::uint32_t width, std::uint32_t height,
                                rm::RenderOptions options) {
  Stage stage(width, height);
  EXPECT_EQ(stage.device->SetRenderOptions(options), S_OK);
  const rm_testing::Table table = rm_testing::BuildTable(&stage, 28);
  stage.Draw();
  return Buffers(stage.device->GetPixelBuffers());
}

// A sphere filling most of the view, cut by the front plane, behind a box whose faces are
// wider than a span of four and a ball through it: clipped triangles, long spans, crossings.
// At 1200 x 900 the spans are hundreds of pixels long.
std::vector<std::uint8_t> Close(std::uint32_t width, std::uint32_t height,
                                rm::RenderOptions options) {
  Stage stage(width, height);
  EXPECT_EQ(stage.device->SetRenderOptions(options), S_OK);
  rm::Engine* engine = stage.engine.Get();
  auto big = rm_testing::MakeSphere(engine, 1, 40, {0.9f, 0.6f, 0.3f});
  auto box = rm_testing::MakeBox(engine, {0.6f, 0.4f, 0.2f}, {0.2f, 0.4f, 1});
  auto ball = rm_testing::MakeSphere(engine, 0.15f, 16, {1, 1, 1});
  const Ref<rm::Frame> frames[] = {
      rm_testing::AddShape(engine, stage.scene.Get(), big.Get(), {0.3f, 0.1f, 1.2f}),
      rm_testing::AddShape(engine, stage.scene.Get(), box.Get(), {-0.2f, -0.1f, 2.5f}),
      rm_testing::AddShape(engine, stage.scene.Get(), ball.Get(), {-0.1f, 0, 2.3f})};
  stage.Draw();
  return Buffers(stage.device->GetPixelBuffers());
}

const Scene SCENES[] = {
    {"Table640", [](rm::RenderOptions o) { return Table(640, 480, o); }},
    {"Table1280", [](rm::RenderOptions o) { return Table(1280, 720, o); }},
    {"Close", [](rm::RenderOptions o) { return Close(333, 251, o); }},
    {"CloseLarge", [](rm::RenderOptions o) { return Close(1200, 900, o); }},
};

class RasterLoopTest : public ::testing::TestWithParam<Scene> {};

TEST_P(RasterLoopTest, FourPixelsAtATimeDrawTheOnePixelPicture) {
  for (bool antialias : {false, true})
    for (int threads : {1, 3}) {
      SCOPED_TRACE(::testing::Message() << "antialias " << antialias << " threads " << threads);
      std::vector<std::uint8_t> one;
      {
        const ScopedLoop loop(RasterLoop::ONE_PIXEL);
        ASSERT_TRUE(loop.available);
        one = GetParam().draw({antialias, threads});
      }
      const ScopedLoop loop(RasterLoop::FOUR_PIXELS);
      if (!loop.available) GTEST_SKIP() << "no four-pixel loop on this machine";
      EXPECT_TRUE(GetParam().draw({antialias, threads}) == one);
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, RasterLoopTest, ::testing::ValuesIn(SCENES),
                         [](const auto& info) { return std::string(info.param.name); });

// Raw triangles of every size from a seeded shuffle, some reaching past the target's sides
// (boxes cut by the clip), over each other at random depths, soft edges or hard.
struct Drawn {
  std::vector<std::uint32_t> color;
  std::vector<float> depth;
  std::vector<rm::EdgeMark> marks;
};

Drawn RandomTriangles(bool antialias) {
  constexpr int SIZE = 96;
  Drawn out{
      std::vector<std::uint32_t>(SIZE * SIZE, 0x102030), std::vector<float>(SIZE * SIZE, 0.0f), {}};
  const rm::PixelRect clip{3, 2, SIZE - 5, SIZE - 1};
  rm::RasterTarget target{out.color.data(), SIZE, out.depth.data(), SIZE, clip, {0, 0, SIZE, SIZE}};
  target.antialias = antialias;
  target.background = 0x102030;
  target.marks = antialias ? &out.marks : nullptr;
  std::mt19937 shuffle(20);
  std::uniform_real_distribution<float> at(-10, SIZE + 10), depth(0.1f, 0.9f), grey(0, 255);
  std::uniform_real_distribution<float> near(-1, 1);
  std::uniform_int_distribution<int> scale(0, 3), soft(0, 7);
  for (int i = 0; i < 3000; ++i) {
    // Sizes from a fraction of a pixel to the whole target.
    const float reach = scale(shuffle) == 0 ? 60.0f : scale(shuffle) == 0 ? 9.0f : 2.5f;
    const float cx = at(shuffle), cy = at(shuffle);
    rm::ScreenVertex v[3];
    for (rm::ScreenVertex& c : v)
      c = {cx + near(shuffle) * reach,
           cy + near(shuffle) * reach,
           depth(shuffle),
           grey(shuffle),
           grey(shuffle),
           grey(shuffle)};
    // Either winding: half of them face away and are culled.
    rm::DrawTriangle(v[0], v[1], v[2], target, i % 5 == 0,
                     static_cast<std::uint32_t>(soft(shuffle)));
  }
  return out;
}

TEST(RasterLoopTest, RandomTrianglesDrawTheSamePixelsAndMarks) {
  for (bool antialias : {false, true}) {
    SCOPED_TRACE(::testing::Message() << "antialias " << antialias);
    Drawn one;
    {
      const ScopedLoop loop(RasterLoop::ONE_PIXEL);
      one = RandomTriangles(antialias);
    }
    const ScopedLoop loop(RasterLoop::FOUR_PIXELS);
    if (!loop.available) GTEST_SKIP() << "no four-pixel loop on this machine";
    const Drawn four = RandomTriangles(antialias);
    EXPECT_TRUE(four.color == one.color);
    EXPECT_TRUE(std::memcmp(four.depth.data(), one.depth.data(), one.depth.size() * 4) == 0);
    const auto same = [](const rm::EdgeMark& p, const rm::EdgeMark& q) {
      return p.x == q.x && p.y == q.y && p.covered == q.covered &&
             std::bit_cast<std::uint32_t>(p.depth) == std::bit_cast<std::uint32_t>(q.depth);
    };
    EXPECT_TRUE(
        std::equal(four.marks.begin(), four.marks.end(), one.marks.begin(), one.marks.end(), same));
    // A scene that tells them apart: most pixels drawn over, and many edges marked.
    EXPECT_LT(std::count(one.color.begin(), one.color.end(), 0x102030u), 96 * 96 / 4);
    if (antialias) {
      EXPECT_GT(one.marks.size(), 500u);
    }
  }
}

}  // namespace
