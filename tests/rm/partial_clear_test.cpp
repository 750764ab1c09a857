// A device that knows what its target holds clears only what it drew since its last clear.
// Frame after frame it must leave the same colour and depth as one that clears everything,
// whatever the size of what is drawn, the threads, anti-aliasing, the target's format and what
// else writes into the target between frames.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "tests/rm/rm_testing.h"

namespace {

using rm::Ref;
using rm_testing::Stage;

// A device and viewport of their own on the stage's camera, on a target of the given format.
struct Target {
  Target(Stage& stage, std::uint32_t bitsPerPixel, bool counted, rm::RenderOptions options)
      : bits(std::size_t{stage.width} * stage.height * bitsPerPixel / 8, 0x5A) {
    rm::RenderTarget target{bits.data(), stage.width, stage.height, stage.width * bitsPerPixel / 8,
                            bitsPerPixel};
    if (counted) target.writes = &writes;
    EXPECT_EQ(stage.engine->CreateDeviceFromD3D(&target, rm::D3DCOLOR_RGB, device.Out()), S_OK);
    EXPECT_EQ(device->SetRenderOptions(options), S_OK);
    EXPECT_EQ(stage.engine->CreateViewport(device.Get(), stage.camera.Get(), 0, 0, stage.width,
                                           stage.height, viewport.Out()),
              S_OK);
    viewport->SetBack(5000);
    viewport->SetField(0.5f);
  }
  void Draw(Stage& stage) {
    viewport->Clear();
    viewport->Render(stage.scene.Get());
    device->Update();
  }
  std::vector<float> Depth() const {
    const rm::PixelBuffers b = device->GetPixelBuffers();
    return std::vector<float>(b.depth, b.depth + std::size_t{b.width} * b.height);
  }
  // Whether every pixel outside the last update's area is as it was in `before`.
  bool KeptOutsideUpdate(const std::vector<std::uint8_t>& before) const {
    const rm::PixelRect area = device->GetUpdatedArea();
    const std::size_t bytes = bits.size() / device->GetHeight() / device->GetWidth();
    for (std::uint32_t y = 0; y < device->GetHeight(); ++y)
      for (std::uint32_t x = 0; x < device->GetWidth(); ++x) {
        const auto ix = static_cast<std::int32_t>(x), iy = static_cast<std::int32_t>(y);
        if (ix >= area.left && ix < area.right && iy >= area.top && iy < area.bottom) continue;
        const std::size_t at = (std::size_t{y} * device->GetWidth() + x) * bytes;
        if (std::memcmp(&bits[at], &before[at], bytes) != 0) return false;
      }
    return true;
  }

  std::vector<std::uint8_t> bits;
  std::uint32_t writes = 0;
  Ref<rm::Device> device;
  Ref<rm::Viewport> viewport;
};

// What happens before each frame of the sequence.
enum class Step { TURN, NEAR, WRITE_INTO_TARGET, NEW_BACKGROUND, HALF_THE_TABLE_GOES, FAR };

class PartialClearTest : public ::testing::TestWithParam<rm::RenderOptions> {};

TEST_P(PartialClearTest, EveryFrameIsTheFullClearsFrame) {
  // Large enough that the near table is split into bands on several threads.
  Stage stage(640, 480);
  rm_testing::Table table = rm_testing::BuildTable(&stage, 28);
  // Far off, the table is a few pixels; near, it fills the picture.
  stage.camera->SetPosition(stage.root.Get(), 0, -100, -200);
  table.dominoes[0]->SetRotation(stage.scene.Get(), 0, 1, 0.3f, 0.35f);
  const rm::RenderOptions plain{GetParam().antialias, 1};
  Target full32(stage, 32, false, plain), full16(stage, 16, false, plain);
  Target part32(stage, 32, true, GetParam()), part16(stage, 16, true, GetParam());
  Target* targets[] = {&full32, &full16, &part32, &part16};
  const Step steps[] = {Step::TURN,
                        Step::TURN,
                        Step::NEAR,
                        Step::TURN,
                        Step::WRITE_INTO_TARGET,
                        Step::TURN,
                        Step::NEW_BACKGROUND,
                        Step::TURN,
                        Step::HALF_THE_TABLE_GOES,
                        Step::TURN,
                        Step::FAR,
                        Step::TURN};
  int frame = 0;
  for (const Step step : steps) {
    SCOPED_TRACE(::testing::Message() << "frame " << frame++);
    if (step == Step::NEAR) stage.camera->SetPosition(stage.root.Get(), 0, -12.2f, -10);
    if (step == Step::FAR) stage.camera->SetPosition(stage.root.Get(), 0, -100, -200);
    if (step == Step::NEW_BACKGROUND) stage.root->SetSceneBackground(0xFF304050);
    if (step == Step::HALF_THE_TABLE_GOES)
      for (std::size_t i = 1; i < table.dominoes.size(); i += 2)
        stage.scene->DeleteChild(table.dominoes[i].Get());
    if (step == Step::WRITE_INTO_TARGET)
      for (Target* t : targets) {
        std::fill(t->bits.begin() + t->bits.size() / 3, t->bits.end(), 0xC3);
        ++t->writes;
      }
    stage.scene->Move(1.0f);
    const std::vector<std::uint8_t> before32 = part32.bits, before16 = part16.bits;
    for (Target* t : targets) t->Draw(stage);
    EXPECT_TRUE(part32.bits == full32.bits);
    EXPECT_TRUE(part16.bits == full16.bits);
    EXPECT_TRUE(part32.Depth() == full32.Depth());
    EXPECT_TRUE(part32.KeptOutsideUpdate(before32));
    EXPECT_TRUE(part16.KeptOutsideUpdate(before16));
  }
}

INSTANTIATE_TEST_SUITE_P(Options, PartialClearTest,
                         ::testing::Values(rm::RenderOptions{false, 1}, rm::RenderOptions{true, 1},
                                           rm::RenderOptions{false, 0}, rm::RenderOptions{true, 0},
                                           rm::RenderOptions{true, 3}),
                         [](const auto& info) {
                           return std::string(info.param.antialias ? "Antialiased" : "Aliased") +
                                  "Threads" + std::to_string(info.param.threads);
                         });

// The counted device really clears less: once nothing moves, an update changes only the
// table's box, not the whole picture.
TEST(PartialClearTest, AnUnchangedSceneUpdatesOnlyWhatItDraws) {
  Stage stage(320, 240);
  rm_testing::BuildTable(&stage, 1);
  Target counted(stage, 32, true, {true, 1});
  counted.Draw(stage);
  const rm::PixelRect whole{0, 0, 320, 240};
  EXPECT_TRUE(rm::SameRect(counted.device->GetUpdatedArea(), whole));
  counted.Draw(stage);
  const rm::PixelRect again = counted.device->GetUpdatedArea();
  EXPECT_FALSE(rm::IsEmpty(again));
  EXPECT_LT(std::int64_t{again.right - again.left} * (again.bottom - again.top), 320 * 240 / 4);
}

}  // namespace
