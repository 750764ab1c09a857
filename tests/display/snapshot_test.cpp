// The back-buffer snapshot: 8-bit indices with the palette, 16-bit to 5-5-5, 24-bit copied, and
// our 32-bit snapshot.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "tests/display/display_testing.h"

namespace {

using display_testing::DisplayTest;

// Compares snapshots of the back buffer with known pixels. The table-driven test writes raw pixels
// through a lock, unlocks, takes a snapshot and reads the same positions back from the image, once
// per display format. The other tests cover the colour table of 8-bit displays and the states in
// which no snapshot can be taken: a locked back buffer and released surfaces. The lock must be
// given back before a snapshot, or the copy fails as busy.
struct PixelCase {
  std::uint32_t in;   // a back-buffer pixel, in the surface's pixel size
  std::uint32_t out;  // the snapshot's pixel, in the image's pixel size
};

// One display format and the image format its snapshot must have. rgb555 tells the two 16-bit
// layouts apart; name becomes part of the test's name, so it has to be unique and free of spaces.
struct SnapshotCase {
  const char* name;
  dd::DWORD bits;
  bool rgb555;
  QImage::Format format;
  std::vector<PixelCase> pixels;
};

class SnapshotTest : public DisplayTest, public ::testing::WithParamInterface<SnapshotCase> {};

// Pixel i of the case goes to (i, i / 2 + 1): rows and columns both matter.
TEST_P(SnapshotTest, CopiesTheBackBufferAsLastRendered) {
  const SnapshotCase& c = GetParam();
  SetUpDisplay(c.bits, c.rgb555);
  const int bytes = static_cast<int>(c.bits / 8);
  dd::DDSURFACEDESC back = LockBack();
  // Only the low bytes of each value are copied, which relies on little-endian order: 0x123456 at
  // 24 bits lies in memory as 56 34 12. Pixel 3 lands in row 2, column 3.
  for (std::size_t i = 0; i < c.pixels.size(); ++i)
    std::memcpy(static_cast<std::uint8_t*>(back.lpSurface) + (i / 2 + 1) * back.lPitch + i * bytes,
                &c.pixels[i].in, bytes);
  UnlockBack(back);

  std::unique_ptr<QImage> snapshot = draw->SnapshotBitmap();
  ASSERT_NE(snapshot, nullptr);
  EXPECT_EQ(snapshot->format(), c.format);
  EXPECT_EQ(snapshot->size(), QSize(32, 24));
  const int outBytes = snapshot->depth() / 8;
  for (std::size_t i = 0; i < c.pixels.size(); ++i) {
    // Starts at zero because narrow formats fill only the low bytes, and the whole value is
    // compared.
    std::uint32_t got = 0;
    std::memcpy(&got, snapshot->constScanLine(static_cast<int>(i / 2 + 1)) + i * outBytes,
                outBytes);
    EXPECT_EQ(got, c.pixels[i].out) << "pixel " << i;
  }
  // What was not drawn stays as it was: zero.
  EXPECT_EQ(snapshot->constScanLine(0)[0], 0);
}

// In the 5-6-5 case 0x8A51 holds red 17, green 18 and blue 17. Green drops its lowest bit and
// becomes 9, which gives 0x4531 in 5-5-5. At 32 bits the unused top byte becomes 0xFF.
INSTANTIATE_TEST_SUITE_P(
    Formats, SnapshotTest,
    ::testing::Values(
        SnapshotCase{"EightBitIndices",
                     8,
                     false,
                     QImage::Format_Indexed8,
                     {{0, 0}, {17, 17}, {200, 200}, {255, 255}}},
        // 5-6-5 keeps the top five bits of green: its lowest bit is lost.
        SnapshotCase{"Rgb565KeepsTopFiveBitsOfGreen",
                     16,
                     false,
                     QImage::Format_RGB555,
                     {{0xF800, 0x7C00},
                      {0x07E0, 0x03E0},
                      {0x0020, 0x0000},
                      {0x0040, 0x0020},
                      {0x001F, 0x001F},
                      {0xFFFF, 0x7FFF},
                      {0x8A51, 0x4531}}},
        SnapshotCase{"Rgb555IsLossless",
                     16,
                     true,
                     QImage::Format_RGB555,
                     {{0x7C00, 0x7C00},
                      {0x03E0, 0x03E0},
                      {0x0021, 0x0021},
                      {0x5555, 0x5555},
                      {0x7FFF, 0x7FFF}}},
        SnapshotCase{"TwentyFourBitBytesAsTheyLie",
                     24,
                     false,
                     QImage::Format_BGR888,
                     {{0x123456, 0x123456}, {0xFF0001, 0xFF0001}, {0x00FF00, 0x00FF00}}},
        SnapshotCase{
            "ThirtyTwoBitXrgbIsOpaque",
            32,
            false,
            QImage::Format_RGB32,
            {{0x00123456, 0xFF123456}, {0x00FFFFFF, 0xFFFFFFFF}, {0x00000001, 0xFF000001}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DisplayTest, EightBitSnapshotUsesThePaletteAsColourTable) {
  SetUpDisplay(8);
  // Entry 100 lies between the fixed ends, so it can be changed; the snapshot must show the
  // palette as it is now, not as it was at set-up.
  const dd::PALETTEENTRY changed{1, 2, 3, dd::PC_RESERVED};
  ASSERT_EQ(draw->palette->palette->SetEntries(0, 100, 1, &changed), S_OK);
  std::unique_ptr<QImage> snapshot = draw->SnapshotBitmap();
  ASSERT_NE(snapshot, nullptr);
  ASSERT_EQ(snapshot->colorCount(), 256);
  EXPECT_EQ(snapshot->color(100), qRgb(1, 2, 3));
  const dd::PALETTEENTRY fixed = dd_testing::SystemColor(250);
  EXPECT_EQ(snapshot->color(250), qRgb(fixed.red, fixed.green, fixed.blue));

  std::unique_ptr<QList<QRgb>> palette = draw->SnapshotPalette();
  ASSERT_NE(palette, nullptr);
  ASSERT_EQ(palette->size(), 256);
  EXPECT_EQ(palette->at(100), qRgb(1, 2, 3));
  EXPECT_EQ(*palette, snapshot->colorTable());
}

TEST_F(DisplayTest, SnapshotNeedsAnUnlockedBackBuffer) {
  SetUpDisplay(32);
  // A non-null dummy that is never dereferenced: finding null afterwards proves that the failed
  // copy cleared the pointer.
  std::uint8_t* bits = reinterpret_cast<std::uint8_t*>(1);
  dd::DDSURFACEDESC back = LockBack();
  EXPECT_TRUE(draw->CopyBackBufferToDib(&bits).isNull());
  EXPECT_EQ(bits, nullptr);
  EXPECT_EQ(draw->lastResult, dd::DDERR_SURFACEBUSY);
  UnlockBack(back);
  QImage image = draw->CopyBackBufferToDib(&bits);
  ASSERT_FALSE(image.isNull());
  // The pointer leads into the returned image's own pixels, so it is good only while that pixel
  // data lives.
  EXPECT_EQ(bits, image.constBits());
  // Without a back buffer the snapshot is null.
  draw->ReleaseSurfaces();
  EXPECT_EQ(draw->SnapshotBitmap(), nullptr);
}

}  // namespace
