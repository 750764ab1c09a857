// The device's rasterizer seam, the banded renderer's bit-identity and the depth it leaves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "platform/rm/raster/band_bins.h"
#include "platform/rm/raster/band_split.h"
#include "platform/rm/raster/software_rasterizer.h"
#include "tests/rm/rm_testing.h"

namespace {

using rm::Ref;
using rm_testing::Stage;

// Stands in for the software rasterizer and notes what the device hands it.
class RecordingRasterizer final : public rm::Rasterizer {
 public:
  struct Log {
    std::vector<rm::PixelRect> clears;
    std::vector<std::uint32_t> backgrounds;
    std::vector<std::vector<rm::Frame*>> draws;  // the frames of each draw's records
    std::vector<rm::PixelRect> viewports;
    std::vector<rm::RenderOptions> options;
  };
  explicit RecordingRasterizer(Log* log) : log(log) {}
  HRESULT SetOptions(const rm::RenderOptions& options) override {
    log->options.push_back(options);
    return S_OK;
  }
  void Clear(const rm::PixelBuffers&, const rm::PixelRect& area, std::uint32_t bg, bool) override {
    log->clears.push_back(area);
    log->backgrounds.push_back(bg);
  }
  rm::PixelRect Draw(const rm::PixelBuffers&, const rm::DrawBatch& batch) override {
    std::vector<rm::Frame*> frames;
    for (const rm::DrawRecord& record : *batch.records) frames.push_back(record.frame);
    log->draws.push_back(frames);
    log->viewports.push_back(batch.viewport);
    return batch.viewport;
  }

 private:
  Log* log;
};

TEST(RasterizerSeamTest, DeviceHandsClearsAndSceneRecordsToItsRasterizer) {
  Stage stage;  // its scene, lights and camera; the device below replaces its own
  RecordingRasterizer::Log log;
  std::vector<std::uint32_t> pixels(64 * 64);
  const rm::RenderTarget target{pixels.data(), 64, 64, 64 * 4, 32};
  Ref<rm::Device> device;
  ASSERT_EQ(rm::Device::Create(target, rm::D3DCOLOR_RGB,
                               std::make_unique<RecordingRasterizer>(&log), device.Out()),
            S_OK);
  ASSERT_EQ(device->SetRenderOptions({true, 2}), S_OK);
  Ref<rm::Viewport> viewport;
  ASSERT_EQ(
      stage.engine->CreateViewport(device.Get(), stage.camera.Get(), 8, 4, 40, 30, viewport.Out()),
      S_OK);
  auto box = rm_testing::MakeBox(stage.engine.Get(), {1, 1, 1}, {1, 0, 0});
  auto near = rm_testing::AddShape(stage.engine.Get(), stage.scene.Get(), box.Get(), {0, 0, 10});
  auto far = rm_testing::AddShape(stage.engine.Get(), near.Get(), box.Get(), {0, 0, 10});

  ASSERT_EQ(viewport->Clear(), S_OK);
  ASSERT_EQ(viewport->Render(stage.scene.Get()), S_OK);

  const rm::PixelRect rect{8, 4, 48, 34};
  ASSERT_EQ(log.clears.size(), 1u);
  EXPECT_TRUE(rm::SameRect(log.clears[0], rect));
  EXPECT_EQ(log.backgrounds[0], 0x102030u);
  ASSERT_EQ(log.draws.size(), 1u);
  EXPECT_EQ(log.draws[0], (std::vector<rm::Frame*>{near.Get(), far.Get()}));
  EXPECT_TRUE(rm::SameRect(log.viewports[0], rect));
  ASSERT_EQ(log.options.size(), 1u);
  EXPECT_TRUE(log.options[0].antialias);
  EXPECT_EQ(log.options[0].threads, 2);
}

struct BandCase {
  const char* name;
  std::uint32_t width, height;
};

class BandTest : public ::testing::TestWithParam<BandCase> {};

// Colour and depth, whole buffers, as the device holds them.
std::vector<std::uint8_t> Buffers(Stage& stage) {
  const rm::PixelBuffers b = stage.device->GetPixelBuffers();
  std::vector<std::uint8_t> bytes(std::size_t{b.width} * b.height * 8);
  std::memcpy(bytes.data(), b.color, bytes.size() / 2);
  std::memcpy(bytes.data() + bytes.size() / 2, b.depth, bytes.size() / 2);
  return bytes;
}

// The table drawn once as it is, then again with every other domino taken away and the camera
// moved aside, so the second clear must undo what the first frame drew.
std::vector<std::uint8_t> RenderTwice(const BandCase& size, rm::RenderOptions options,
                                      bool secondOnly) {
  Stage stage(size.width, size.height);
  EXPECT_EQ(stage.device->SetRenderOptions(options), S_OK);
  const rm_testing::Table table = rm_testing::BuildTable(&stage, 28);
  if (!secondOnly) stage.Draw();
  for (std::size_t i = 0; i < table.dominoes.size(); i += 2)
    stage.scene->DeleteChild(table.dominoes[i].Get());
  stage.camera->SetPosition(stage.root.Get(), 0.7f, -12.2f, -10);
  stage.Draw();
  return Buffers(stage);
}

TEST_P(BandTest, EveryThreadCountDrawsTheOneThreadPicture) {
  for (bool antialias : {false, true}) {
    const std::vector<std::uint8_t> one = RenderTwice(GetParam(), {antialias, 1}, true);
    for (int threads : {1, 3, 0}) {
      SCOPED_TRACE(::testing::Message() << "antialias " << antialias << " threads " << threads);
      EXPECT_TRUE(RenderTwice(GetParam(), {antialias, threads}, false) == one);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, BandTest,
                         ::testing::Values(BandCase{"OnePixel", 1, 1},
                                           BandCase{"OddAndSmall", 37, 23},
                                           BandCase{"OneRow", 301, 1},
                                           BandCase{"TallAndThin", 7, 333},
                                           BandCase{"Odd", 641, 479}, BandCase{"Wide", 1280, 203}),
                         [](const auto& info) { return std::string(info.param.name); });

// Large meshes drawn by bands that each take only their own triangles: two spheres across the
// whole height, one cut by the front plane (its triangles clipped first), and a small one.
std::vector<std::uint8_t> LargeMeshes(rm::RenderOptions options) {
  Stage stage(640, 480);
  EXPECT_EQ(stage.device->SetRenderOptions(options), S_OK);
  rm::Engine* engine = stage.engine.Get();
  auto big = rm_testing::MakeSphere(engine, 1, 60, {0.9f, 0.6f, 0.3f});
  auto small = rm_testing::MakeSphere(engine, 0.3f, 12, {0.2f, 0.4f, 1});
  const Ref<rm::Frame> frames[] = {
      rm_testing::AddShape(engine, stage.scene.Get(), big.Get(), {-0.8f, 0.1f, 4}),
      rm_testing::AddShape(engine, stage.scene.Get(), big.Get(), {1.2f, -0.3f, 1.5f}),
      rm_testing::AddShape(engine, stage.scene.Get(), small.Get(), {0.1f, 0.2f, 3.2f})};
  stage.Draw();
  return Buffers(stage);
}

TEST(BandSortTest, LargeMeshesSortedIntoBandsDrawTheOneThreadPicture) {
  for (bool antialias : {false, true}) {
    const std::vector<std::uint8_t> one = LargeMeshes({antialias, 1});
    for (int threads : {2, 5, 0}) {
      SCOPED_TRACE(::testing::Message() << "antialias " << antialias << " threads " << threads);
      EXPECT_TRUE(LargeMeshes({antialias, threads}) == one);
    }
  }
}

// Bands of equal rows, of equal work, and of equal work with the heaviest split into columns:
// together they hold every pixel of the area once, none is thinner or narrower than asked,
// RowOf and BandAt find each pixel's band, and ByWork hands each out once.
TEST(BandSplitTest, EveryPixelIsInOneBandAndBandAtFindsIt) {
  const rm::PixelRect areas[] = {{0, 0, 640, 480}, {3, 17, 90, 18}, {0, 5, 70, 1085}};
  for (const rm::PixelRect& area : areas)
    for (int count : {1, 2, 7, 64}) {
      const std::int32_t rows = area.bottom - area.top, columns = area.right - area.left;
      if (count > rows) continue;
      SCOPED_TRACE(::testing::Message() << rows << " rows in " << count);
      // No work at all; work on one row only; work growing down the area.
      std::vector<std::vector<std::int64_t>> works(3, std::vector<std::int64_t>(rows, 0));
      works[1][static_cast<std::size_t>(rows / 3)] = 1000;
      for (std::int32_t r = 0; r < rows; ++r) works[2][static_cast<std::size_t>(r)] = r;
      std::vector<std::int64_t> columnWork(static_cast<std::size_t>(columns), 1);
      columnWork[0] = 500;
      struct Split {
        rm::BandSplit bands;
        std::int32_t minRows, minColumns;
      };
      std::vector<Split> splits;
      splits.emplace_back().bands.Even(area, count);
      splits.back().minRows = rows / count, splits.back().minColumns = columns;
      for (const std::vector<std::int64_t>& work : works)
        for (bool columnsToo : {false, true}) {
          Split& split = splits.emplace_back();
          split.minRows = std::min(2, rows / count), split.minColumns = 8;
          split.bands.Balanced(area, count, work, split.minRows);
          if (columnsToo)
            for (int r = 0; r < count; r += 2)
              split.bands.SplitColumns(r, columnWork, std::min(3, columns / 8), 8);
          split.bands.Finish();
        }
      for (const Split& split : splits) {
        const rm::BandSplit& bands = split.bands;
        std::vector<int> owner(static_cast<std::size_t>(rows) * columns, -1);
        for (int i = 0; i < bands.Count(); ++i) {
          const rm::PixelRect band = bands.Band(i);
          ASSERT_GE(band.bottom - band.top, split.minRows) << i;
          ASSERT_GE(band.right - band.left, split.minColumns) << i;
          for (std::int32_t y = band.top; y < band.bottom; ++y)
            for (std::int32_t x = band.left; x < band.right; ++x) {
              int& at = owner[static_cast<std::size_t>(y - area.top) * columns + (x - area.left)];
              ASSERT_EQ(at, -1) << x << "," << y << " in two bands";
              at = i;
            }
        }
        for (std::int32_t y = area.top; y < area.bottom; ++y)
          for (std::int32_t x = area.left; x < area.right; ++x)
            ASSERT_EQ(bands.BandAt(bands.RowOf(y), x),
                      owner[static_cast<std::size_t>(y - area.top) * columns + (x - area.left)])
                << x << "," << y;
        EXPECT_EQ(bands.RowOf(area.top - 5), 0);
        EXPECT_EQ(bands.RowOf(area.bottom + 5), bands.RowBands() - 1);
        EXPECT_EQ(bands.BandAt(0, area.left - 5), 0);
        std::vector<int> seen(static_cast<std::size_t>(bands.Count()), 0);
        for (int i = 0; i < bands.Count(); ++i) ++seen[static_cast<std::size_t>(bands.ByWork(i))];
        EXPECT_EQ(std::count(seen.begin(), seen.end(), 1), bands.Count());
      }
    }
}

// The table's line of played dominoes: 40 of 900 rows hold nearly all the work. Its row bands
// are thin and split into columns, no band holds more than its share (bands of equal rows gave
// the line to three of them), and the line's bands are handed out before the light ones.
TEST(BandSplitTest, ALineOfHeavyRowsIsSharedOutByRowsAndColumns) {
  const rm::PixelRect area{100, 100, 1500, 1000};
  std::vector<std::int64_t> work(900, 1000);
  for (std::size_t r = 500; r < 540; ++r) work[r] = 200000;
  std::int64_t total = 0;
  for (const std::int64_t w : work) total += w;
  rm::BandSplit bands;
  bands.Balanced(area, 28, work, 4);
  std::vector<std::int64_t> columnWork(1400, 0);
  for (int r = 0; r < bands.RowBands(); ++r) {
    const rm::PixelRect band = bands.RowBand(r);
    if (band.top >= 640 || band.bottom <= 600) continue;
    std::int64_t held = 0;
    for (std::int32_t row = band.top; row < band.bottom; ++row)
      held += work[static_cast<std::size_t>(row - area.top)];
    std::fill(columnWork.begin(), columnWork.end(), held / 1400);
    bands.SplitColumns(r, columnWork, 3, 32);
  }
  bands.Finish();
  std::int64_t most = 0;
  int inLine = 0;
  for (int i = 0; i < bands.Count(); ++i) {
    const rm::PixelRect band = bands.Band(i);
    std::int64_t held = 0;
    for (std::int32_t row = band.top; row < band.bottom; ++row)
      held += work[static_cast<std::size_t>(row - area.top)] * (band.right - band.left) / 1400;
    most = std::max(most, held);
    inLine += band.top < 640 && band.bottom > 600;
  }
  EXPECT_GE(inLine, 27);
  EXPECT_LE(most, total / 28 + 1000);
  // The line's bands come out before the light ones, after at most the band above the line.
  int lineFirst = 0;
  for (int i = 0; i <= inLine; ++i) {
    const rm::PixelRect band = bands.Band(bands.ByWork(i));
    lineFirst += band.top < 640 && band.bottom > 600;
  }
  EXPECT_EQ(lineFirst, inLine);
}

// The spare bands go to the row bands by their work, every one of them (rounding down each share
// had left a quarter of them unused on the table), none past the widest split.
TEST(BandSplitTest, ColumnsGoToTheRowBandsByTheirWorkAndNoneIsLeft) {
  const struct {
    std::vector<std::int64_t> work;  // one row per row band
    int extra;
    std::int32_t widest;
    std::vector<int> columns;
  } cases[] = {
      {{1, 1, 1, 1}, 4, 8, {2, 2, 2, 2}},
      {{5, 3, 2}, 3, 8, {2, 2, 2}},  // shares 1.5, 0.9, 0.6
      {{0, 90, 10, 0}, 5, 8, {1, 6, 1, 1}},
      {{100, 1}, 10, 4, {4, 2}},  // the heavy band held to the widest split
      {{7, 9}, 0, 8, {1, 1}},
      {{0, 0}, 5, 8, {1, 1}},
      {{3, 3}, 6, 1, {1, 1}},  // too narrow for columns
  };
  for (const auto& c : cases) {
    const auto rows = static_cast<std::int32_t>(c.work.size());
    rm::BandSplit bands;
    bands.Balanced({0, 0, 640, rows}, rows, c.work, 1);
    std::vector<int> columns;
    bands.ColumnCounts(c.extra, c.widest, &columns);
    EXPECT_EQ(columns, c.columns) << ::testing::PrintToString(c.work) << " and " << c.extra;
  }
}

// The split follows the work, triangles and pixels: a frame of one domino wakes no worker, at
// any screen size the game runs on, while the table, a full clear and a few triangles over a
// large screen take every thread.
TEST(BandSplitTest, OneDominoStaysOnTheCallingThreadAndTheTableTakesEveryThread) {
  struct Case {
    const char* name;
    rm::PixelRect area;
    std::int64_t triangles;
    bool everyThread;  // else one band
  };
  const Case cases[] = {
      {"the start display at 1920x1080", {880, 400, 1020, 653}, 5800, false},
      {"the start display at 3840x2160", {1700, 800, 2100, 1120}, 5800, false},
      {"a domino drawn across 3840x2160", {1700, 500, 2100, 1420}, 5800, false},
      {"the table at 1280x1024", {300, 200, 900, 900}, 37040, true},
      {"the table at 1920x1080", {420, 90, 1496, 991}, 37040, true},
      {"the table at 3840x2160", {840, 180, 2987, 1978}, 56000, true},
      {"a clear of 3840x2160", {0, 0, 3840, 2160}, 0, true},
      {"two triangles over 3840x2160", {0, 0, 3840, 2160}, 2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(rm::SoftwareRasterizer::BandCount(c.area, c.triangles, 1), 1);
    const int bands = rm::SoftwareRasterizer::BandCount(c.area, c.triangles, 15);
    if (c.everyThread)
      EXPECT_GE(bands, 15);
    else
      EXPECT_EQ(bands, 1);
  }
}

// Boxes overlapping on screen at different distances, and two side by side with less than a
// pixel between them, added in one order and in the other.
std::vector<std::uint32_t> Overlapping(bool reversed) {
  Stage stage;
  EXPECT_EQ(stage.device->SetRenderOptions({true, 1}), S_OK);
  auto box = rm_testing::MakeBox(stage.engine.Get(), {1, 0.7f, 0.5f}, {1, 0.75f, 0.5f});
  const rm::D3DVECTOR at[] = {{-0.6f, 0.3f, 12}, {0.43f, -0.2f, 9}, {-1.5f, -1.38f, 9}};
  std::vector<Ref<rm::Frame>> frames;
  for (int i = 0; i < 3; ++i)
    frames.push_back(rm_testing::AddShape(stage.engine.Get(), stage.scene.Get(), box.Get(),
                                          at[reversed ? 2 - i : i]));
  stage.Draw();
  return stage.pixels;
}

TEST(AntialiasOrderTest, ThePictureDoesNotDependOnTheOrderOfTheMeshes) {
  EXPECT_TRUE(Overlapping(false) == Overlapping(true));
}

// A red face across the view with a small green ball sunk into it, as a pip is: the ball's rim
// on the face is a line the depth test makes, not an edge of either mesh. scale draws the same
// view that many times wider and higher.
constexpr std::uint32_t BALL_VIEW = 512;
std::vector<std::uint32_t> BallThroughFace(bool antialias, bool reversed, int threads = 1,
                                           std::uint32_t scale = 1) {
  Stage stage(BALL_VIEW * scale, BALL_VIEW * scale);
  EXPECT_EQ(stage.device->SetRenderOptions({antialias, threads}), S_OK);
  rm::Engine* engine = stage.engine.Get();
  auto face = rm_testing::MakeBox(engine, {6, 6, 0.5f}, {1, 0, 0});
  auto ball = rm_testing::MakeSphere(engine, 0.12f, 16, {0, 1, 0});
  const rm::D3DVECTOR faceAt{0, 0, 10}, ballAt{0.013f, -0.021f, 9.54f};
  std::vector<Ref<rm::Frame>> frames;
  for (int i = 0; i < 2; ++i) {
    const bool isFace = (i == 0) != reversed;
    frames.push_back(rm_testing::AddShape(
        engine, stage.scene.Get(), isFace ? face.Get() : ball.Get(), isFace ? faceAt : ballAt));
  }
  stage.Draw();
  return stage.pixels;
}

// 1 where a pixel holds red and no green, 2 green and no red, 3 both, 0 neither.
int Holds(std::uint32_t color) {
  return ((color >> 16 & 0xFF) != 0 ? 1 : 0) | ((color >> 8 & 0xFF) != 0 ? 2 : 0);
}

int Difference(std::uint32_t a, std::uint32_t b) {
  int sum = 0;
  for (int shift = 0; shift <= 16; shift += 8)
    sum += std::abs(static_cast<int>(a >> shift & 0xFF) - static_cast<int>(b >> shift & 0xFF));
  return sum;
}

TEST(AntialiasDepthEdgeTest, TheRimOfASmallMeshOnAFaceComesCloseToManySamples) {
  const std::vector<std::uint32_t> aliased = BallThroughFace(false, false);
  const std::vector<std::uint32_t> smooth = BallThroughFace(true, false);
  // The same view at 16 samples per pixel: four times the size, box-filtered.
  constexpr std::uint32_t SCALE = 4;
  const std::vector<std::uint32_t> fine = BallThroughFace(false, false, 1, SCALE);
  int rims = 0;
  long aliasedError = 0, smoothError = 0;
  for (std::uint32_t y = 0; y < BALL_VIEW; ++y)
    for (std::uint32_t x = 0; x < BALL_VIEW; ++x) {
      std::uint32_t sum[3] = {0, 0, 0};
      int holds = 0;
      for (std::uint32_t j = 0; j < SCALE; ++j)
        for (std::uint32_t i = 0; i < SCALE; ++i) {
          const std::uint32_t sample = fine[(y * SCALE + j) * BALL_VIEW * SCALE + x * SCALE + i];
          holds |= Holds(sample);
          for (int c = 0; c < 3; ++c) sum[c] += sample >> (8 * c) & 0xFF;
        }
      std::uint32_t reference = 0;
      for (int c = 0; c < 3; ++c) reference |= (sum[c] + 8) / 16 << (8 * c);
      const std::size_t at = std::size_t(y) * BALL_VIEW + x;
      if (holds != 3) {
        // Away from the rim the picture is the aliased one.
        EXPECT_NE(Holds(smooth[at]), 3) << x << ", " << y;
        continue;
      }
      ++rims;
      aliasedError += Difference(aliased[at], reference);
      smoothError += Difference(smooth[at], reference);
    }
  ASSERT_GT(rims, 20);
  // Four samples a pixel come within well under half the aliased picture's error.
  EXPECT_LT(smoothError * 10, aliasedError * 4)
      << smoothError << " of " << aliasedError << " on " << rims << " pixels";
}

TEST(AntialiasDepthEdgeTest, TheBlendDoesNotDependOnTheOrderOfTheMeshesOrTheThreads) {
  const std::vector<std::uint32_t> one = BallThroughFace(true, false);
  EXPECT_TRUE(BallThroughFace(true, true) == one);
  EXPECT_TRUE(BallThroughFace(true, false, 3) == one);
}

}  // namespace
