// CDirectDraw: set-up on each display depth, the palette of 8-bit displays, release orders,
// Open, a failing back buffer, presenting the back buffer, and the wrappers' class tree.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/dd/present.h"
#include "tests/display/display_testing.h"

namespace {

using display_testing::DisplayTest;
using Strings = std::vector<std::string>;

// Runs CDirectDraw and CDirect3D against the fixture's test driver, which logs each released
// object by name in driver.releases. SetUpDisplay fixes the display depth before it opens and sets
// up draw, so a test picks its depth there and then inspects the surfaces, the palette or the log.
// Tests of release order clear the log first, so that only the releases of the step under test are
// compared. The failing back buffer needs its own set-up, and the class tree needs no display.
TEST_F(DisplayTest, EightBitPaletteKeepsTheColoursAndFencesTheFixedOnes) {
  SetUpDisplay(8);
  ASSERT_TRUE(draw->palette);
  dd::PALETTEENTRY entries[256];
  ASSERT_EQ(draw->palette->palette->GetEntries(0, 0, 256, entries), S_OK);
  for (int i = 0; i < 256; ++i) {
    const dd::PALETTEENTRY system = dd_testing::SystemColor(i);
    EXPECT_EQ(entries[i].red, system.red) << i;
    EXPECT_EQ(entries[i].green, system.green) << i;
    EXPECT_EQ(entries[i].blue, system.blue) << i;
    // Ten entries at each end are fixed: 9 and 246 must be read-only, while 10 and 245 are
    // reserved ones.
    const bool fixed = i < 10 || i >= 246;
    EXPECT_EQ(entries[i].flags, fixed ? dd::D3DPAL_READONLY : dd::PC_RESERVED) << i;
  }
  dd::DWORD caps = 0;
  draw->palette->palette->GetCaps(&caps);
  EXPECT_EQ(caps, dd::DDPCAPS_8BIT | dd::DDPCAPS_INITIALIZE);
  for (CDDSurface* surface : {draw->primary.get(), draw->backBuffer.get()}) {
    dd::Ref<dd::Palette> set;
    ASSERT_EQ(surface->surface->GetPalette(set.Out()), S_OK);
    EXPECT_EQ(set.Get(), draw->palette->palette.Get());
  }
}

TEST_F(DisplayTest, ActivationPutsThePaletteBackOnThePrimary) {
  SetUpDisplay(8);
  // Taking the palette off first makes a re-attachment visible: deactivation must leave the
  // primary bare, activation must put the same palette object back.
  ASSERT_EQ(draw->primary->surface->SetPalette(nullptr), S_OK);
  dd::Ref<dd::Palette> set;
  draw->ActivatePalette(false);
  EXPECT_EQ(draw->primary->surface->GetPalette(set.Out()), dd::DDERR_NOPALETTEATTACHED);
  draw->ActivatePalette(true);
  ASSERT_EQ(draw->primary->surface->GetPalette(set.Out()), S_OK);
  EXPECT_EQ(set.Get(), draw->palette->palette.Get());
}

class NoPaletteTest : public DisplayTest, public ::testing::WithParamInterface<int> {};

TEST_P(NoPaletteTest, DeepDisplaysHaveNoPaletteAndActivationDoesNothing) {
  SetUpDisplay(static_cast<dd::DWORD>(GetParam()));
  EXPECT_FALSE(draw->palette);
  EXPECT_EQ(draw->SnapshotPalette(), nullptr);
  // S_FALSE is a marker: a palette call recorded on the primary would overwrite it.
  draw->primary->lastResult = S_FALSE;
  draw->ActivatePalette(true);
  EXPECT_EQ(draw->primary->lastResult, S_FALSE);
  dd::Ref<dd::Palette> set;
  EXPECT_EQ(draw->primary->surface->GetPalette(set.Out()), dd::DDERR_NOPALETTEATTACHED);
}

INSTANTIATE_TEST_SUITE_P(Depths, NoPaletteTest, ::testing::Values(16, 24, 32));

TEST_F(DisplayTest, SetUpMakesTheWindowedChain) {
  SetUpDisplay(32);
  dd::DDSURFACEDESC back;
  ASSERT_TRUE(draw->backBuffer->GetDescription(&back));
  EXPECT_EQ(back.dwWidth, 32u);
  EXPECT_EQ(back.dwHeight, 24u);
  // Masking with both flags and comparing with both fails if either is missing, and ignores other
  // flags the surface may carry.
  EXPECT_EQ(back.ddsCaps.dwCaps & (dd::DDSCAPS_OFFSCREENPLAIN | dd::DDSCAPS_3DDEVICE),
            dd::DDSCAPS_OFFSCREENPLAIN | dd::DDSCAPS_3DDEVICE);
  EXPECT_TRUE(draw->primary->description.ddsCaps.dwCaps & dd::DDSCAPS_PRIMARYSURFACE);
  QWidget* bound = nullptr;
  ASSERT_EQ(draw->clipper->clipper->GetHWnd(&bound), S_OK);
  EXPECT_EQ(bound, &widget);
  EXPECT_EQ(draw->backBufferInSystemMemory, 1u);
}

TEST_F(DisplayTest, ReleaseSurfacesGoesPrimaryBackBufferClipperPalette) {
  SetUpDisplay(8);
  // Planted as non-zero, so the zero expected below can only come from ReleaseSurfaces.
  draw->backBufferInSystemMemory = 1;
  driver.releases.clear();
  draw->ReleaseSurfaces();
  EXPECT_EQ(driver.releases, (Strings{"primary", "back buffer", "clipper", "palette"}));
  EXPECT_FALSE(draw->primary || draw->backBuffer || draw->clipper || draw->palette);
  EXPECT_EQ(draw->backBufferInSystemMemory, 0u);
  // The DirectDraw object outlives its surfaces, which is why "ddraw" is not in the list above.
  EXPECT_TRUE(draw->draw);
}

TEST_F(DisplayTest, TheWholeChainIsReleasedInOrder) {
  SetUpDisplay(8);
  auto d3d = std::make_unique<CDirect3D>();
  ASSERT_TRUE(d3d->Attach(*draw));
  ASSERT_TRUE(d3d->CreateDevice(rm::D3DCOLOR_MONO));
  driver.releases.clear();
  // CDirect3D was attached to draw, so it goes first, while draw and its surfaces still exist.
  d3d.reset();
  EXPECT_EQ(driver.releases, (Strings{"z-buffer", "device", "direct3d"}));
  driver.releases.clear();
  draw.reset();
  EXPECT_EQ(driver.releases, (Strings{"primary", "back buffer", "clipper", "palette", "ddraw"}));
}

TEST_F(DisplayTest, AttachAgainReleasesZBufferDeviceAndDirect3D) {
  SetUpDisplay(32);
  CDirect3D d3d;
  ASSERT_TRUE(d3d.Attach(*draw));
  ASSERT_TRUE(d3d.CreateDevice(rm::D3DCOLOR_MONO));
  driver.releases.clear();
  // Attaching again gives a new direct3d but no device or z-buffer, so CreateDevice has to be
  // called again afterwards.
  ASSERT_TRUE(d3d.Attach(*draw));
  EXPECT_EQ(driver.releases, (Strings{"z-buffer", "device", "direct3d"}));
  EXPECT_TRUE(d3d.direct3d);
  EXPECT_FALSE(d3d.device || d3d.zBuffer);
}

TEST_F(DisplayTest, OpenKeepsTheDirectDrawObjectAndDropsTheSurfaces) {
  SetUpDisplay(32);
  // A plain pointer, kept only to compare identity after the second Open.
  dd::DirectDraw* object = draw->draw.Get();
  driver.releases.clear();
  ASSERT_TRUE(draw->Open());
  EXPECT_EQ(draw->draw.Get(), object);
  EXPECT_EQ(driver.releases, (Strings{"primary", "back buffer", "clipper"}));
}

TEST_F(DisplayTest, AFailingBackBufferDeletesThePrimary) {
  // SetUpDisplay would not do here, since it asserts that SetUpWindow succeeds.
  draw = std::make_unique<CDirectDraw>();
  ASSERT_TRUE(draw->Open());
  driver.releases.clear();
  // A width of 0 makes the back buffer fail after the primary exists. The primary is then
  // released, the clipper is not yet made, and lastResult must still hold the back buffer's error
  // after that clean-up.
  EXPECT_FALSE(draw->SetUpWindow(&widget, 0, 24));
  EXPECT_EQ(draw->lastResult, dd::DDERR_INVALIDPARAMS);
  EXPECT_FALSE(draw->primary);
  EXPECT_FALSE(draw->clipper);
  EXPECT_EQ(driver.releases, (Strings{"primary"}));
}

TEST_F(DisplayTest, BltToThePrimaryPresentsTheBackBuffer) {
  SetUpDisplay(32);
  dd::DDSURFACEDESC back = LockBack();
  // Red encodes the column and blue the row, so a shifted, swapped or flipped copy shows. The
  // largest values, 31 * 8 = 248 and 23 * 10 = 230, still fit in a byte; pixel (5, 7) becomes red
  // 40, blue 70. Rows are stepped by lPitch in bytes, as it need not equal the width times four.
  for (int y = 0; y < 24; ++y)
    for (int x = 0; x < 32; ++x)
      reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(back.lpSurface) +
                                       y * back.lPitch)[x] =
          static_cast<std::uint32_t>(x * 8 << 16 | y * 10);
  UnlockBack(back);
  // The destination on the primary is in screen coordinates, the source in those of the back
  // buffer.
  dd::RECT screen = dd::ScreenRectOf(&widget);
  dd::RECT source{0, 0, 32, 24};
  ASSERT_TRUE(draw->primary->Blt(&screen, *draw->backBuffer, &source, dd::DDBLT_WAIT, nullptr));
  QImage shown = widget.grab().toImage();
  EXPECT_EQ(shown.pixel(0, 0), qRgb(0, 0, 0));
  EXPECT_EQ(shown.pixel(31, 23), qRgb(248, 0, 230));
  EXPECT_EQ(shown.pixel(5, 7), qRgb(40, 0, 70));
}

TEST_F(DisplayTest, DriverCapsComeZeroedWithTheirSize) {
  SetUpDisplay(32);
  driver.driverZDepths = dd::DDBD_24;
  dd::DDCAPS caps;
  // Leftover bits that must be gone after the call, as the caps are expected to come back as zero.
  caps.dwCaps = 0xFFFF;
  ASSERT_TRUE(draw->GetDriverCaps(&caps, nullptr));
  EXPECT_EQ(caps.dwSize, dd::DDCAPS_SIZE);
  EXPECT_EQ(caps.dwCaps, 0u);
  EXPECT_EQ(caps.dwZBufferBitDepths, dd::DDBD_24);
}

TEST(ClassTreeTest, EveryWrapperIsADDObject) {
  CDirectDraw draw;
  CDDSurface surface;
  CDDClipper clipper;
  CDDPalette palette;
  CDirect3D d3d;
  for (const CObject* object : std::initializer_list<const CObject*>{
           &draw, &surface, &clipper, &palette, &d3d, &CDDEngine::Get()}) {
    EXPECT_TRUE(object->IsKindOf(RUNTIME_CLASS(CDDObject))) << object->GetRuntimeClass()->className;
  }
  // A sibling class must be refused, which rules out an IsKindOf that accepts everything.
  EXPECT_FALSE(surface.IsKindOf(RUNTIME_CLASS(CDirectDraw)));
  EXPECT_STREQ(d3d.GetRuntimeClass()->className, "CDirect3D");
}

}  // namespace
