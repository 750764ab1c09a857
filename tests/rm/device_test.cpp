// Devices: target records, delivery into 8, 16, 24 and 32-bit targets, changed areas.
#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <vector>

#include "tests/rm/rm_testing.h"

namespace {

using rm::Ref;
using rm::RenderTarget;
using rm_testing::Stage;

// The fault text doubles as the test's name, so it must be unique and hold only letters, digits or
// underscores.
struct BadTarget {
  const char* fault;
  RenderTarget target;
  HRESULT expected;
};

// Static storage gives the parameter list below an address that stays valid for the whole run. 64
// x 64 pixels of 4 bytes take 16384 bytes.
std::uint8_t memory[64 * 64 * 4];

class BadTargetTest : public ::testing::TestWithParam<BadTarget> {};

TEST_P(BadTargetTest, IsRefused) {
  Ref<rm::Device> device;
  EXPECT_EQ(rm::Device::Create(GetParam().target, rm::D3DCOLOR_RGB, device.Out()),
            GetParam().expected);
  EXPECT_EQ(device.Get(), nullptr);
}

// Each row breaks one rule. A 32-bit row of 64 pixels needs 64 * 4 = 256 bytes, so a pitch of 255
// is one short. Masks 0xF800 and 0x0FE0 share bit 11. Mask 0x1F0000 starts at bit 16, just above a
// 16-bit pixel. A missing pointer, whether pixels or palette, gives E_POINTER, while bad numbers
// give E_INVALIDARG.
INSTANTIATE_TEST_SUITE_P(
    Faults, BadTargetTest,
    ::testing::Values(BadTarget{"NoMemory", {nullptr, 64, 64, 256, 32}, E_POINTER},
                      BadTarget{"ZeroWidth", {memory, 0, 64, 256, 32}, E_INVALIDARG},
                      BadTarget{"BeyondTheFixedPointRange",
                                {memory, rm::MAX_TARGET_SIDE + 1, 1, 40000, 32},
                                E_INVALIDARG},
                      BadTarget{"PitchTooShort", {memory, 64, 64, 255, 32}, E_INVALIDARG},
                      BadTarget{"FifteenBits", {memory, 64, 64, 256, 15}, E_INVALIDARG},
                      BadTarget{"OverlappingMasks",
                                {memory, 64, 64, 128, 16, 0xF800, 0x0FE0, 0x001F},
                                E_INVALIDARG},
                      BadTarget{"MaskWiderThanThePixel",
                                {memory, 64, 64, 128, 16, 0x1F0000, 0x07E0, 0x001F},
                                E_INVALIDARG},
                      BadTarget{"EightBitsWithoutPalette", {memory, 64, 64, 64, 8}, E_POINTER}),
    [](const auto& info) { return std::string(info.param.fault); });

// A lit box over the background, rendered into the stage's 32-bit target and again, through
// the same camera, into a target of another format.
class FormatTest : public ::testing::Test {
 protected:
  // The reference picture is drawn before the test body runs, so stage.Pixel can be compared with
  // whatever RenderInto produces later.
  FormatTest() {
    auto box = rm_testing::MakeBox(stage.engine.Get(), {1, 1, 1}, {0.9f, 0.6f, 0.3f});
    rm_testing::AddShape(stage.engine.Get(), stage.scene.Get(), box.Get(), {0.3f, 0.2f, 8});
    stage.Draw();
  }

  // Renders into the target and returns its bytes.
  std::vector<std::uint8_t>& RenderInto(RenderTarget target) {
    // Callers pass a null bits pointer and get the fixture's buffer here, which must hold pitch *
    // 64 bytes for the format they ask for.
    target.bits = bytes.data();
    Ref<rm::Device> device;
    EXPECT_EQ(stage.engine->CreateDeviceFromD3D(&target, rm::D3DCOLOR_RGB, device.Out()), S_OK);
    Ref<rm::Viewport> viewport;
    stage.engine->CreateViewport(device.Get(), stage.camera.Get(), 0, 0, 64, 64, viewport.Out());
    viewport->SetBack(5000);
    viewport->Clear();
    viewport->Render(stage.scene.Get());
    // Update comes last because a format that needs conversion receives its pixels in this call,
    // not while rendering.
    device->Update();
    return bytes;
  }

  Stage stage;
  // Sized for the largest case, 64 rows of 64 * 4 + 4 = 260 bytes. The 0xAB fill makes a write
  // into the row padding visible.
  std::vector<std::uint8_t> bytes = std::vector<std::uint8_t>(64 * (64 * 4 + 4), 0xAB);
};

struct PackCase {
  const char* name;
  std::uint32_t bits, red, green, blue;
};

class PackedFormatTest : public FormatTest, public ::testing::WithParamInterface<PackCase> {};

TEST_P(PackedFormatTest, EveryPixelIsTheXrgbPictureRepacked) {
  const PackCase& c = GetParam();
  // Four spare bytes end each row, so code that takes the row length for the pitch goes wrong from
  // the second row on. At 16 bits the pixels fill bytes 0 to 127 of a 132-byte row.
  const std::uint32_t size = c.bits / 8, pitch = 64 * size + 4;
  const std::vector<std::uint8_t>& out =
      RenderInto({nullptr, 64, 64, pitch, c.bits, c.red, c.green, c.blue});
  // Keeps the top bits of an 8-bit channel, without rounding, and moves them to the mask's place.
  // 0x9C under 0x07E0 has 6 bits to fill: 0x9C >> 2 = 0x27, then << 5 gives 0x04E0. The mask must
  // be one unbroken run of at most 8 bits.
  auto place = [](std::uint32_t value8, std::uint32_t mask) {
    const int bits = std::popcount(mask);
    return (value8 >> (8 - bits)) << std::countr_zero(mask);
  };
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      const std::uint32_t p = stage.Pixel(x, y);
      const std::uint32_t expected =
          place(p >> 16 & 0xFF, c.red) | place(p >> 8 & 0xFF, c.green) | place(p & 0xFF, c.blue);
      // Only 2 or 3 bytes are copied for the smaller formats, so the upper bytes must already be
      // zero. The copy relies on little-endian order.
      std::uint32_t actual = 0;
      std::memcpy(&actual, &out[y * pitch + x * size], size);
      ASSERT_EQ(actual, expected) << x << "," << y;
    }
  EXPECT_EQ(out[pitch - 1], 0xAB);  // the row padding is left alone
}

INSTANTIATE_TEST_SUITE_P(Formats, PackedFormatTest,
                         ::testing::Values(PackCase{"Rgb565", 16, 0xF800, 0x07E0, 0x001F},
                                           PackCase{"Rgb555", 16, 0x7C00, 0x03E0, 0x001F},
                                           PackCase{"Rgb24", 24, 0xFF0000, 0x00FF00, 0x0000FF},
                                           PackCase{"Bgr32", 32, 0x0000FF, 0x00FF00, 0xFF0000}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FormatTest, EightBitTargetGetsTheNearestUsablePaletteEntry) {
  const std::uint32_t boxColor = stage.Pixel(32, 28), background = stage.Pixel(0, 0);
  auto entry = [](std::uint32_t c, std::uint8_t flags) {
    return rm::PaletteEntry{static_cast<std::uint8_t>(c >> 16), static_cast<std::uint8_t>(c >> 8),
                            static_cast<std::uint8_t>(c), flags};
  };
  // The filler is magenta and usable, so a search that stops at the first free entry lands on a
  // wrong index.
  std::vector<rm::PaletteEntry> palette(256, rm::PaletteEntry{255, 0, 255, 0});
  // The exact colours also stand among the fixed entries, which must not be used.
  palette[3] = entry(boxColor, rm::D3DPAL_READONLY);
  palette[250] = entry(background, rm::D3DPAL_READONLY);
  // Flipping the lowest bit of each channel puts this entry exactly one step away per channel:
  // very near, yet not equal, so the match has to be by distance.
  palette[40] = entry(boxColor ^ 0x010101, 0);
  palette[41] = entry(background ^ 0x010101, 0);
  palette[42] = {255, 255, 255, 0};
  const std::vector<std::uint8_t>& out =
      RenderInto({nullptr, 64, 64, 64, 8, 0, 0, 0, palette.data()});
  // One byte per pixel and a pitch of 64 put pixel (32, 28) at 28 * 64 + 32 = 1824.
  EXPECT_EQ(out[28 * 64 + 32], 40);
  EXPECT_EQ(out[0], 41);
}

TEST_F(FormatTest, UpdateDeliversOnlyWhatChangedOrWasForced) {
  RenderTarget target{nullptr, 64, 64, 128, 16};
  target.bits = bytes.data();
  Ref<rm::Device> device;
  stage.engine->CreateDeviceFromD3D(&target, rm::D3DCOLOR_MONO, device.Out());
  Ref<rm::Viewport> viewport;
  stage.engine->CreateViewport(device.Get(), stage.camera.Get(), 0, 0, 64, 64, viewport.Out());
  viewport->Clear();
  device->Update();
  // The background is read back from the output instead of computed, so the test does not depend
  // on how the 16 bits are laid out.
  const std::uint16_t background = static_cast<std::uint16_t>(bytes[0] | bytes[1] << 8);
  // The buffer is wiped without telling the device. Whatever is not zero afterwards was written by
  // a later Update.
  std::fill(bytes.begin(), bytes.end(), 0);
  device->Update();
  // Byte 10 * 128 + 20 belongs to pixel (10, 10), the same one that must be filled after the
  // forced update.
  EXPECT_EQ(bytes[10 * 128 + 20], 0);
  // Both corners are inclusive: column 19 is delivered, column 20 and column 9 are not.
  ASSERT_EQ(viewport->ForceUpdate(10, 10, 19, 19), S_OK);
  device->Update();
  auto at = [&](int x, int y) {
    return static_cast<std::uint16_t>(bytes[y * 128 + 2 * x] | bytes[y * 128 + 2 * x + 1] << 8);
  };
  EXPECT_EQ(at(10, 10), background);
  EXPECT_EQ(at(19, 19), background);
  EXPECT_EQ(at(20, 19), 0);
  EXPECT_EQ(at(9, 10), 0);
}

TEST(RenderOptionsTest, StartPlainAndKeepWhatIsSet) {
  Stage stage;
  EXPECT_FALSE(stage.device->GetRenderOptions().antialias);
  EXPECT_EQ(stage.device->GetRenderOptions().threads, 1);
  ASSERT_EQ(stage.device->SetRenderOptions({true, 3}), S_OK);
  EXPECT_TRUE(stage.device->GetRenderOptions().antialias);
  EXPECT_EQ(stage.device->GetRenderOptions().threads, 3);
  // A refused call changes nothing, so the count of 3 from the earlier call must survive it.
  EXPECT_EQ(stage.device->SetRenderOptions({false, -1}), E_INVALIDARG);
  EXPECT_EQ(stage.device->GetRenderOptions().threads, 3);
  // Zero asks the engine to choose; the test fixes just the range of its choice, since the number
  // may differ between machines.
  ASSERT_EQ(stage.device->SetRenderOptions({false, 0}), S_OK);
  EXPECT_GE(stage.device->GetRenderOptions().threads, 1);
  EXPECT_LE(stage.device->GetRenderOptions().threads, rm::MAX_RENDER_THREADS);
  EXPECT_EQ(rm::RenderThreadCount(1000), rm::MAX_RENDER_THREADS);
}

TEST(ViewportTest, MustLieInsideItsDevice) {
  Stage stage;
  Ref<rm::Viewport> viewport;
  // 10 + 60 = 70 runs past the right edge of the 64-pixel target.
  EXPECT_EQ(stage.engine->CreateViewport(stage.device.Get(), stage.camera.Get(), 10, 0, 60, 64,
                                         viewport.Out()),
            E_INVALIDARG);
  EXPECT_EQ(stage.engine->CreateViewport(stage.device.Get(), nullptr, 0, 0, 64, 64, viewport.Out()),
            E_POINTER);
  EXPECT_EQ(stage.viewport->SetBack(0.5f), E_INVALIDARG);
  EXPECT_EQ(stage.viewport->SetField(0), E_INVALIDARG);
}

}  // namespace
