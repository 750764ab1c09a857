// The engine's error policy: what it cannot have or do it refuses with a code, never throws or
// pretends.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/rm/rm_testing.h"

namespace {

using rm::Ref;
using rm_testing::Stage;

// The budget caps what the device's own buffers may take; the target's pixels belong to the
// caller.
struct Allocation {
  const char* name;
  std::uint32_t bitsPerPixel;
  std::size_t budget;  // bytes buffers may take
  HRESULT expected;
};

class AllocationTest : public ::testing::TestWithParam<Allocation> {};

TEST_P(AllocationTest, ShortMemoryIsOutOfMemoryNotAnException) {
  // 512 * 512 * 4 = 1048576 bytes, exactly 1 << 20, which lets the budgets below sit right at the
  // limit.
  constexpr std::uint32_t SIDE = 512;  // 1 MB of depth, and as much colour when converting
  std::vector<std::uint8_t> memory(SIDE * SIDE * 4);
  const rm::PaletteEntry palette[256] = {};
  const rm::RenderTarget target{memory.data(),
                                SIDE,
                                SIDE,
                                SIDE * GetParam().bitsPerPixel / 8,
                                GetParam().bitsPerPixel,
                                0,
                                0,
                                0,
                                palette};
  Ref<rm::Device> device;
  EXPECT_EQ(rm::Device::Create(target, rm::D3DCOLOR_RGB, device.Out(), GetParam().budget),
            GetParam().expected);
  // Code and pointer must agree: a device comes back exactly when the call reports success.
  EXPECT_EQ(device.Get() != nullptr, GetParam().expected == S_OK);
}

// At 32 bits one byte under 1 MB fails and 1 MB passes, so no colour buffer is counted. At 16 bits
// a budget of 1.5 MB holds the depth but leaves half of what the conversion buffer needs; 2 MB
// fits both exactly.
INSTANTIATE_TEST_SUITE_P(
    Budgets, AllocationTest,
    ::testing::Values(Allocation{"NoRoomForDepth", 32, (1 << 20) - 1, E_OUTOFMEMORY},
                      Allocation{"DepthFitsAndDrawsIntoTheTarget", 32, 1 << 20, S_OK},
                      Allocation{"NoRoomForTheConversionBuffer", 16, (3 << 20) / 2, E_OUTOFMEMORY},
                      Allocation{"BothFit", 16, 2 << 20, S_OK}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PerspectiveTest, InterpolationIsNotImplementedAndSaysSo) {
  Stage stage;
  auto mesh = rm_testing::MakeBox(stage.engine.Get(), {1, 1, 1}, {1, 1, 1});
  EXPECT_EQ(mesh->SetPerspective(true), E_NOTIMPL);
  EXPECT_FALSE(mesh->GetPerspective());
  // Asking for the state the mesh already has is no request for the missing feature, so it
  // succeeds.
  EXPECT_EQ(mesh->SetPerspective(false), S_OK);
}

Ref<rm::Light> Directional(Stage& stage, float level) {
  Ref<rm::Light> light;
  stage.engine->CreateLightRGB(rm::D3DRMLIGHT_DIRECTIONAL, level, level, level, light.Out());
  return light;
}

TEST(LightLimitTest, EightDirectionalLightsAllShineAndANinthIsRefused) {
  Stage stage;  // an ambient and one directional light
  const rm::LightColor color{1, 0.5f, 0.25f};
  auto box = rm_testing::MakeBox(stage.engine.Get(), {1, 1, 1}, color);
  rm_testing::AddShape(stage.engine.Get(), stage.scene.Get(), box.Get(), {0, 0, 10});
  // Large enough to notice: one light missing from the sum changes the red channel by about 0.02 *
  // 255 = 5 levels, beyond the tolerance of 1.
  constexpr float EACH = 0.02f;
  std::vector<Ref<rm::Frame>> holders;
  // Counting starts at 1 because the stage already brings one directional light; seven more reach
  // the limit of eight.
  for (int i = 1; i < rm::MAX_DIRECTIONAL_LIGHTS; ++i) {
    holders.push_back(rm_testing::AddShape(stage.engine.Get(), stage.scene.Get(), nullptr, {}));
    // The temporary Ref is gone after this statement, so from then on the light lives through the
    // frame's own reference.
    ASSERT_EQ(holders.back()->AddLight(Directional(stage, EACH).Get()), S_OK);
  }
  stage.Draw();
  const float light = Stage::AMBIENT + Stage::DIRECTIONAL + 7 * EACH;
  const std::uint32_t lit = rm_testing::Lit(color, light), got = stage.Pixel(32, 32);
  for (int shift : {16, 8, 0})
    EXPECT_NEAR(static_cast<int>(got >> shift & 0xFF), static_cast<int>(lit >> shift & 0xFF), 1);

  Ref<rm::Light> ninth = Directional(stage, EACH);
  // The root holds none of the seven added lights itself, yet it refuses: the limit counts the
  // tree, not the single frame.
  EXPECT_EQ(stage.root->AddLight(ninth.Get()), E_INVALIDARG);
  // Nor does it come in with a subtree; an ambient light has no limit.
  Ref<rm::Frame> loose;
  // Without a parent this frame is a tree of its own, so it can take the light that the stage's
  // tree refused.
  stage.engine->CreateFrame(nullptr, loose.Out());
  loose->AddLight(ninth.Get());
  EXPECT_EQ(stage.scene->AddChild(loose.Get()), E_INVALIDARG);
  EXPECT_EQ(stage.scene->AddLight(stage.ambient.Get()), S_OK);
  // With one taken away there is room again.
  ASSERT_EQ(holders[0]->DeleteLight(holders[0]->Lights()[0].Get()), S_OK);
  // Seven remain after the deletion, and the subtree brings the eighth. The earlier refusal left
  // the loose frame intact, so the same one can be added now.
  EXPECT_EQ(stage.scene->AddChild(loose.Get()), S_OK);
}

}  // namespace
