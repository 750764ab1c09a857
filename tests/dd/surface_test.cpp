// Surfaces: formats of each display depth, refused descriptions, locking, blits between memory
// surfaces, Z-buffer attachment, the device and its render target.
#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "platform/dd/direct_draw.h"
#include "tests/dd/dd_testing.h"

namespace {

using namespace dd;

// Describes a surface by caps, width and height, with no pixel format, so what comes out takes the
// format of the display mode. The caps argument replaces the default instead of adding to it, so a
// caller that wants a 3D surface must pass DDSCAPS_OFFSCREENPLAIN again along with
// DDSCAPS_3DDEVICE.
DDSURFACEDESC Offscreen(DWORD width, DWORD height, DWORD caps = DDSCAPS_OFFSCREENPLAIN) {
  DDSURFACEDESC desc;
  desc.dwSize = DDSURFACEDESC_SIZE;
  desc.dwFlags = DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT;
  desc.dwWidth = width;
  desc.dwHeight = height;
  desc.ddsCaps.dwCaps = caps;
  return desc;
}

// Starts from Offscreen with the caps replaced, then gives the depth both as a value and as a
// flag. The depth is not checked here, which lets the refusal table pass 12.
DDSURFACEDESC ZBuffer(DWORD width, DWORD height, DWORD depth) {
  DDSURFACEDESC desc = Offscreen(width, height, DDSCAPS_ZBUFFER);
  desc.dwFlags |= DDSD_ZBUFFERBITDEPTH;
  desc.dwZBufferBitDepth = depth;
  return desc;
}

// Runs a test against a driver whose answers the test sets through public fields. SetUp opens a
// 32-bit screen, Make and Describe then work on whatever object draw holds, and a test that needs
// another depth calls Open again before it makes its surfaces.
class SurfaceTest : public ::testing::Test {
 protected:
  // The mode goes into the driver before the object is created, so the object starts out under it.
  // The cooperative level must follow, because CreateSurface is refused until one is set.
  void Open(DisplayMode mode) {
    driver.mode = mode;
    ASSERT_EQ(DirectDrawCreate(nullptr, draw.Out(), nullptr), S_OK);
    ASSERT_EQ(draw->SetCooperativeLevel(nullptr, DDSCL_NORMAL), S_OK);
  }
  void SetUp() override { Open({32, false, 640, 480}); }
  // Checks with EXPECT because a function that returns a value cannot use ASSERT. The test
  // therefore carries on after a failed creation.
  Ref<Surface> Make(const DDSURFACEDESC& desc) {
    Ref<Surface> surface;
    EXPECT_EQ(draw->CreateSurface(&desc, surface.Out(), nullptr), S_OK);
    return surface;
  }
  // Fills in dwSize first, since the size field tells the callee which structure it was given.
  DDSURFACEDESC Describe(Surface& surface) {
    DDSURFACEDESC desc;
    desc.dwSize = DDSURFACEDESC_SIZE;
    EXPECT_EQ(surface.GetSurfaceDesc(&desc), S_OK);
    return desc;
  }

  // The order of these three members matters. They are destroyed from last to first, so draw lets
  // go of its object while the driver is still installed, and scoped ends before the driver it
  // points to.
  dd_testing::TestDriver driver;
  ScopedDriver scoped{&driver};
  Ref<DirectDraw> draw;
};

// One display mode with the pixel format and row length expected from it. The masks are zero for
// the indexed format, whose pixels are palette positions and carry no colour bits.
struct FormatCase {
  const char* name;
  DisplayMode mode;
  DWORD flags, bits, red, green, blue;
  std::int32_t pitchFor5;  // rows start on 4-byte boundaries
};

class FormatTest : public SurfaceTest, public ::testing::WithParamInterface<FormatCase> {};

TEST_P(FormatTest, OffscreenSurfaceHasTheDisplayFormat) {
  const FormatCase& c = GetParam();
  // Replaces the 32-bit object that SetUp opened, so the surface below is made under the mode of
  // this case.
  Open(c.mode);
  Ref<Surface> surface = Make(Offscreen(5, 3));
  ASSERT_TRUE(surface);
  DDSURFACEDESC desc = Describe(*surface);
  EXPECT_EQ(desc.ddpfPixelFormat.dwFlags, c.flags);
  EXPECT_EQ(desc.ddpfPixelFormat.dwRGBBitCount, c.bits);
  EXPECT_EQ(desc.ddpfPixelFormat.dwRBitMask, c.red);
  EXPECT_EQ(desc.ddpfPixelFormat.dwGBitMask, c.green);
  EXPECT_EQ(desc.ddpfPixelFormat.dwBBitMask, c.blue);
  // Five pixels make the rounding visible: 5 bytes become 8, 10 become 12 and 15 become 16, while
  // the 20 bytes of the 32-bit format already end on a boundary.
  EXPECT_EQ(desc.lPitch, c.pitchFor5);
  EXPECT_EQ(desc.dwWidth, 5u);
  EXPECT_EQ(desc.dwHeight, 3u);
  // A plain description carries no address. The pixels are reached through Lock.
  EXPECT_EQ(desc.lpSurface, nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Depths, FormatTest,
    ::testing::Values(
        FormatCase{
            "Indices8", {8, false, 640, 480}, DDPF_RGB | DDPF_PALETTEINDEXED8, 8, 0, 0, 0, 8},
        FormatCase{"Rgb565", {16, false, 640, 480}, DDPF_RGB, 16, 0xF800, 0x07E0, 0x001F, 12},
        FormatCase{"Rgb555", {16, true, 640, 480}, DDPF_RGB, 16, 0x7C00, 0x03E0, 0x001F, 12},
        FormatCase{"Rgb24", {24, false, 640, 480}, DDPF_RGB, 24, 0xFF0000, 0xFF00, 0xFF, 16},
        FormatCase{"Xrgb32", {32, false, 640, 480}, DDPF_RGB, 32, 0xFF0000, 0xFF00, 0xFF, 20}),
    [](const auto& info) { return std::string(info.param.name); });

// A description that CreateSurface must turn down, with the exact error, so that a refusal for the
// wrong reason also fails the test.
struct RefusedCase {
  const char* name;
  DDSURFACEDESC desc;
  HRESULT expected;
};

// Takes the description by value and returns the changed copy, so a table entry can alter one
// field inside an expression. The change is a plain function pointer, so the lambdas passed here
// cannot capture anything.
DDSURFACEDESC With(DDSURFACEDESC desc, void (*change)(DDSURFACEDESC&)) {
  change(desc);
  return desc;
}

class RefusedTest : public SurfaceTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedTest, CreateSurfaceFails) {
  Ref<Surface> surface;
  EXPECT_EQ(draw->CreateSurface(&GetParam().desc, surface.Out(), nullptr), GetParam().expected);
  EXPECT_FALSE(surface);
}

// Bad kinds or contradictory memory caps give DDERR_INVALIDCAPS; bad sizes, flags and depths give
// DDERR_INVALIDPARAMS. PrimaryWithASize fails because Offscreen sets the width and height flags,
// and a primary surface takes its size from the screen. DepthNotGiven uses Offscreen instead of
// ZBuffer precisely so that the depth flag is absent. BeyondTheRenderer is one pixel over the
// limit.
INSTANTIATE_TEST_SUITE_P(
    Faults, RefusedTest,
    ::testing::Values(
        RefusedCase{"WrongSizeField",
                    With(Offscreen(4, 4), [](DDSURFACEDESC& d) { d.dwSize = 100; }),
                    DDERR_INVALIDPARAMS},
        RefusedCase{
            "NoCapsFlag",
            With(Offscreen(4, 4), [](DDSURFACEDESC& d) { d.dwFlags = DDSD_WIDTH | DDSD_HEIGHT; }),
            DDERR_INVALIDPARAMS},
        RefusedCase{"NoKindOfSurface", Offscreen(4, 4, DDSCAPS_3DDEVICE), DDERR_INVALIDCAPS},
        RefusedCase{"TwoKinds", Offscreen(4, 4, DDSCAPS_OFFSCREENPLAIN | DDSCAPS_ZBUFFER),
                    DDERR_INVALIDCAPS},
        RefusedCase{
            "BothMemories",
            Offscreen(4, 4, DDSCAPS_OFFSCREENPLAIN | DDSCAPS_SYSTEMMEMORY | DDSCAPS_VIDEOMEMORY),
            DDERR_INVALIDCAPS},
        RefusedCase{"ZeroWidth", Offscreen(0, 4), DDERR_INVALIDPARAMS},
        RefusedCase{"NoHeightGiven",
                    With(Offscreen(4, 4), [](DDSURFACEDESC& d) { d.dwFlags &= ~DDSD_HEIGHT; }),
                    DDERR_INVALIDPARAMS},
        RefusedCase{"BeyondTheRenderer", Offscreen(rm::MAX_TARGET_SIDE + 1, 4),
                    DDERR_INVALIDPARAMS},
        RefusedCase{"PrimaryWithASize", Offscreen(4, 4, DDSCAPS_PRIMARYSURFACE),
                    DDERR_INVALIDPARAMS},
        RefusedCase{"DepthNotGiven", Offscreen(4, 4, DDSCAPS_ZBUFFER), DDERR_INVALIDPARAMS},
        RefusedCase{"OddDepth", ZBuffer(4, 4, 12), DDERR_INVALIDPARAMS}),
    [](const auto& info) { return std::string(info.param.name); });

// Needs an object of its own, because the fixture's draw has already been given a cooperative
// level.
TEST_F(SurfaceTest, SurfacesWaitForTheCooperativeLevel) {
  Ref<DirectDraw> fresh;
  ASSERT_EQ(DirectDrawCreate(nullptr, fresh.Out(), nullptr), S_OK);
  DDSURFACEDESC desc = Offscreen(4, 4);
  Ref<Surface> surface;
  EXPECT_EQ(fresh->CreateSurface(&desc, surface.Out(), nullptr), DDERR_NOCOOPERATIVELEVELSET);
  EXPECT_EQ(fresh->SetCooperativeLevel(nullptr, 0x11), DDERR_UNSUPPORTED);
}

// Memory named in the caps wins over the driver's placement; without it the driver decides. The
// placement is changed between creations without reopening, so it has to be read when a surface is
// created, not when the object is.
TEST_F(SurfaceTest, PlacementIsAskedOrTheDrivers) {
  driver.placement = DDSCAPS_VIDEOMEMORY;
  EXPECT_TRUE(Make(Offscreen(4, 4))->GetCaps() & DDSCAPS_VIDEOMEMORY);
  EXPECT_TRUE(Make(Offscreen(4, 4, DDSCAPS_OFFSCREENPLAIN | DDSCAPS_SYSTEMMEMORY))->GetCaps() &
              DDSCAPS_SYSTEMMEMORY);
  driver.placement = DDSCAPS_SYSTEMMEMORY;
  // Compares the whole value, so a cap beyond the kind and the memory would fail here.
  EXPECT_EQ(Make(ZBuffer(4, 4, 16))->GetCaps(), DDSCAPS_ZBUFFER | DDSCAPS_SYSTEMMEMORY);
}

// The description sets the caps flag alone, and the 640 by 480 reported back comes from the
// display mode. Lock is refused although its structure is properly sized, as there are no pixels
// to hand out.
TEST_F(SurfaceTest, PrimaryStandsForTheScreenWithoutMemory) {
  DDSURFACEDESC desc;
  desc.dwSize = DDSURFACEDESC_SIZE;
  desc.dwFlags = DDSD_CAPS;
  desc.ddsCaps.dwCaps = DDSCAPS_PRIMARYSURFACE;
  Ref<Surface> primary = Make(desc);
  DDSURFACEDESC got = Describe(*primary);
  EXPECT_EQ(got.dwWidth, 640u);
  EXPECT_EQ(got.dwHeight, 480u);
  EXPECT_TRUE(got.ddsCaps.dwCaps & DDSCAPS_PRIMARYSURFACE);
  DDSURFACEDESC locked;
  locked.dwSize = DDSURFACEDESC_SIZE;
  EXPECT_EQ(primary->Lock(nullptr, &locked, DDLOCK_WAIT, nullptr), DDERR_UNSUPPORTED);
}

// A second Lock fails while the first is held, and an Unlock without a lock reports
// DDERR_NOTLOCKED. Every successful Lock must therefore be paired with one Unlock before the next.
TEST_F(SurfaceTest, LockGivesTheRectanglesFirstPixelAndIsExclusive) {
  Ref<Surface> surface = Make(Offscreen(8, 6));
  DDSURFACEDESC whole, part;
  whole.dwSize = part.dwSize = DDSURFACEDESC_SIZE;
  ASSERT_EQ(surface->Lock(nullptr, &whole, DDLOCK_WAIT, nullptr), S_OK);
  EXPECT_EQ(surface->Lock(nullptr, &part, DDLOCK_WAIT, nullptr), DDERR_SURFACEBUSY);
  EXPECT_EQ(surface->Unlock(whole.lpSurface), S_OK);
  EXPECT_EQ(surface->Unlock(nullptr), DDERR_NOTLOCKED);
  // The right and bottom edges are exclusive, so a bottom of 6 still fits a surface 6 rows high.
  RECT rect{2, 3, 5, 6};
  ASSERT_EQ(surface->Lock(&rect, &part, DDLOCK_WAIT, nullptr), S_OK);
  // The first pixel of the rectangle is 3 rows down and 2 pixels of 4 bytes across. With 8 pixels
  // to a row the pitch is 32, which gives 3 * 32 + 8 = 104 bytes. The comparison also needs the
  // memory to stay in place between two locks.
  EXPECT_EQ(static_cast<std::uint8_t*>(part.lpSurface),
            static_cast<std::uint8_t*>(whole.lpSurface) + 3 * whole.lPitch + 2 * 4);
  surface->Unlock(part.lpSurface);
  // The right edge of 9 passes the width of 8 by one.
  RECT outside{2, 3, 9, 6};
  EXPECT_EQ(surface->Lock(&outside, &part, DDLOCK_WAIT, nullptr), DDERR_INVALIDRECT);
  part.dwSize = 107;
  EXPECT_EQ(surface->Lock(nullptr, &part, DDLOCK_WAIT, nullptr), DDERR_INVALIDPARAMS);
}

// Writes a recognisable value into every 32-bit pixel.
void Fill(Surface& surface, std::uint32_t seed) {
  DDSURFACEDESC desc;
  desc.dwSize = DDSURFACEDESC_SIZE;
  ASSERT_EQ(surface.Lock(nullptr, &desc, DDLOCK_WAIT, nullptr), S_OK);
  for (DWORD y = 0; y < desc.dwHeight; ++y)
    for (DWORD x = 0; x < desc.dwWidth; ++x) {
      // Row and column can be read back from the value as long as the width is at most 256: with
      // seed 0x100000, column 3 of row 3 holds 0x100303.
      std::uint32_t value = seed + y * 256 + x;
      // Rows are stepped by lPitch, since a row may be longer than its pixels.
      std::memcpy(static_cast<std::uint8_t*>(desc.lpSurface) + y * desc.lPitch + 4 * x, &value, 4);
    }
  surface.Unlock(desc.lpSurface);
}

// Locks and unlocks the surface for each pixel, so it must not be called while the caller holds a
// lock. In that case it returns 0xDEADBEEF, a value that none of the tests expects.
std::uint32_t PixelAt(Surface& surface, int x, int y) {
  DDSURFACEDESC desc;
  desc.dwSize = DDSURFACEDESC_SIZE;
  std::uint32_t value = 0;
  if (surface.Lock(nullptr, &desc, DDLOCK_WAIT, nullptr) != S_OK) return 0xDEADBEEF;
  std::memcpy(&value, static_cast<std::uint8_t*>(desc.lpSurface) + y * desc.lPitch + 4 * x, 4);
  surface.Unlock(desc.lpSurface);
  return value;
}

// Both rectangles are 3 by 2. Destination (2, 0) takes source (1, 2), which is 0x100201, and the
// opposite corner (4, 1) takes source (3, 3), which is 0x100303. The pixels just left and right of
// the rectangle must keep the zero of a new surface.
TEST_F(SurfaceTest, BltCopiesTheSourceRectangleToTheDestination) {
  Ref<Surface> source = Make(Offscreen(6, 5));
  Ref<Surface> dest = Make(Offscreen(6, 5));
  Fill(*source, 0x100000);
  RECT from{1, 2, 4, 4}, to{2, 0, 5, 2};
  ASSERT_EQ(dest->Blt(&to, source.Get(), &from, DDBLT_WAIT, nullptr), S_OK);
  EXPECT_EQ(PixelAt(*dest, 2, 0), 0x100000u + 2 * 256 + 1);
  EXPECT_EQ(PixelAt(*dest, 4, 1), 0x100000u + 3 * 256 + 3);
  EXPECT_EQ(PixelAt(*dest, 1, 0), 0u);
  EXPECT_EQ(PixelAt(*dest, 5, 1), 0u);
}

// Rows 0 to 2 move to rows 1 to 3 of the same memory. A plain copy from the top would overwrite
// row 1 before reading it and spread row 0 downwards, leaving 1 in all three rows; column 1 must
// instead read 1, 257 and 513.
TEST_F(SurfaceTest, BltDownwardsWithinOneSurfaceReadsBeforeItWrites) {
  Ref<Surface> surface = Make(Offscreen(2, 4));
  Fill(*surface, 0);
  RECT from{0, 0, 2, 3}, to{0, 1, 2, 4};
  ASSERT_EQ(surface->Blt(&to, surface.Get(), &from, 0, nullptr), S_OK);
  for (int y = 1; y < 4; ++y) EXPECT_EQ(PixelAt(*surface, 1, y), (y - 1) * 256u + 1) << y;
}

// Covers a change of size, a flag that is not supported, a missing source and a depth buffer as
// source. The null rectangles stand for whole surfaces, and the depth buffer has the same size as
// the destination, so size cannot be the cause of its refusal.
TEST_F(SurfaceTest, BltRefusesWhatItCannotDo) {
  Ref<Surface> source = Make(Offscreen(6, 5));
  Ref<Surface> dest = Make(Offscreen(6, 5));
  RECT small{0, 0, 2, 2}, big{0, 0, 3, 3};
  EXPECT_EQ(dest->Blt(&big, source.Get(), &small, 0, nullptr), DDERR_NOSTRETCHHW);
  EXPECT_EQ(dest->Blt(nullptr, source.Get(), nullptr, 0x400, nullptr), DDERR_UNSUPPORTED);
  EXPECT_EQ(dest->Blt(nullptr, nullptr, nullptr, 0, nullptr), DDERR_INVALIDPARAMS);
  Ref<Surface> depth = Make(ZBuffer(6, 5, 16));
  EXPECT_EQ(dest->Blt(nullptr, depth.Get(), nullptr, 0, nullptr), DDERR_UNSUPPORTED);
}

// The first surface outlives the switch to 16 bits because its own reference holds it, and it
// keeps its 32-bit format. Both are 4 by 4, so the format is the one difference.
TEST_F(SurfaceTest, BltBetweenFormatsIsRefused) {
  Ref<Surface> xrgb = Make(Offscreen(4, 4));
  Open({16, false, 640, 480});
  Ref<Surface> rgb565 = Make(Offscreen(4, 4));
  EXPECT_EQ(rgb565->Blt(nullptr, xrgb.Get(), nullptr, 0, nullptr), DDERR_INVALIDPIXELFORMAT);
}

// The refusals come first, while the 3D surface still has nothing attached: a target without the
// 3D cap, a width of 4 against 8, and a surface that is no Z-buffer. After the one success, a
// further attachment is refused.
TEST_F(SurfaceTest, OneZBufferOfTheSameSizeAttachesToA3DSurface) {
  Ref<Surface> back = Make(Offscreen(8, 8, DDSCAPS_OFFSCREENPLAIN | DDSCAPS_3DDEVICE));
  Ref<Surface> plain = Make(Offscreen(8, 8));
  Ref<Surface> depth = Make(ZBuffer(8, 8, 16));
  Ref<Surface> smaller = Make(ZBuffer(4, 8, 16));
  EXPECT_EQ(plain->AddAttachedSurface(depth.Get()), DDERR_CANNOTATTACHSURFACE);
  EXPECT_EQ(back->AddAttachedSurface(smaller.Get()), DDERR_CANNOTATTACHSURFACE);
  EXPECT_EQ(back->AddAttachedSurface(plain.Get()), DDERR_CANNOTATTACHSURFACE);
  EXPECT_EQ(back->AddAttachedSurface(depth.Get()), S_OK);
  EXPECT_EQ(back->AttachedZBuffer(), depth.Get());
  EXPECT_EQ(back->AddAttachedSurface(depth.Get()), DDERR_SURFACEALREADYATTACHED);
}

// The target is fetched before the surface is locked, yet must hold the same address, so the
// renderer can draw through it without a lock. The pitch is 10 pixels of 4 bytes.
TEST_F(SurfaceTest, DeviceHandsOutTheSurfaceAsRenderTarget) {
  Ref<Surface> back = Make(Offscreen(10, 7, DDSCAPS_OFFSCREENPLAIN | DDSCAPS_3DDEVICE));
  Ref<Direct3DDevice> device;
  ASSERT_EQ(back->QueryInterface(IID_IDirect3DRGBDevice, device.Out()), S_OK);
  rm::RenderTarget target;
  ASSERT_EQ(device->GetRenderTarget(&target), S_OK);
  DDSURFACEDESC locked;
  locked.dwSize = DDSURFACEDESC_SIZE;
  ASSERT_EQ(back->Lock(nullptr, &locked, DDLOCK_WAIT, nullptr), S_OK);
  back->Unlock(locked.lpSurface);
  EXPECT_EQ(target.bits, locked.lpSurface);
  EXPECT_EQ(target.width, 10u);
  EXPECT_EQ(target.height, 7u);
  EXPECT_EQ(target.pitch, 40u);
  EXPECT_EQ(target.bitsPerPixel, 32u);
  EXPECT_EQ(target.redMask, 0xFF0000u);
  EXPECT_EQ(target.palette, nullptr);
  // The device keeps its surface's memory alive.
  Surface* held = back.Get();
  // Drops the test's own reference, leaving the device's to keep the surface alive. The raw
  // pointer was saved beforehand for the comparison.
  back = nullptr;
  EXPECT_EQ(device->GetSurface(), held);
  ASSERT_EQ(device->GetRenderTarget(&target), S_OK);
  EXPECT_EQ(target.bits, locked.lpSurface);
}

// Separates the two conditions: an unknown device on a 3D surface, then a known device on a
// surface without the 3D cap. Both give E_NOINTERFACE.
TEST_F(SurfaceTest, DeviceOnlyForKnownDevicesOn3DSurfaces) {
  Ref<Surface> back = Make(Offscreen(4, 4, DDSCAPS_OFFSCREENPLAIN | DDSCAPS_3DDEVICE));
  Ref<Surface> plain = Make(Offscreen(4, 4));
  Ref<Direct3DDevice> device;
  EXPECT_EQ(back->QueryInterface(dd_testing::DeviceId(9), device.Out()), E_NOINTERFACE);
  EXPECT_EQ(plain->QueryInterface(IID_IDirect3DRampDevice, device.Out()), E_NOINTERFACE);
  EXPECT_FALSE(device);
}

// On an indexed surface the palette has to be attached before the device is asked for; the same
// request fails before SetPalette and succeeds after it.
TEST_F(SurfaceTest, EightBitTargetNeedsAndShowsThePalette) {
  Open({8, false, 640, 480});
  Ref<Surface> back = Make(Offscreen(4, 4, DDSCAPS_OFFSCREENPLAIN | DDSCAPS_3DDEVICE));
  Ref<Direct3DDevice> device;
  EXPECT_EQ(back->QueryInterface(IID_IDirect3DRampDevice, device.Out()), DDERR_NOPALETTEATTACHED);
  PALETTEENTRY entries[256] = {};
  entries[3] = {1, 2, 3, 0};
  Ref<Palette> palette;
  ASSERT_EQ(draw->CreatePalette(DDPCAPS_8BIT | DDPCAPS_INITIALIZE, entries, palette.Out(), nullptr),
            S_OK);
  ASSERT_EQ(back->SetPalette(palette.Get()), S_OK);
  ASSERT_EQ(back->QueryInterface(IID_IDirect3DRampDevice, device.Out()), S_OK);
  rm::RenderTarget target;
  ASSERT_EQ(device->GetRenderTarget(&target), S_OK);
  EXPECT_EQ(target.bitsPerPixel, 8u);
  // The target points at the palette's own entries instead of a copy. That is why the change to
  // entry 3 below shows up without fetching the target again.
  ASSERT_EQ(target.palette, palette->Entries());
  const PALETTEENTRY changed{9, 9, 9, 0};
  ASSERT_EQ(palette->SetEntries(0, 3, 1, &changed), S_OK);
  EXPECT_EQ(target.palette[3].red, 9);
}

// The palette is created without DDPCAPS_INITIALIZE, which is why null entries are accepted here.
TEST_F(SurfaceTest, OnlyIndexedSurfacesTakeAPalette) {
  Ref<Surface> xrgb = Make(Offscreen(4, 4));
  Ref<Palette> palette;
  ASSERT_EQ(draw->CreatePalette(DDPCAPS_8BIT, nullptr, palette.Out(), nullptr), S_OK);
  EXPECT_EQ(xrgb->SetPalette(palette.Get()), DDERR_INVALIDPIXELFORMAT);
  Ref<Palette> none;
  EXPECT_EQ(xrgb->GetPalette(none.Out()), DDERR_NOPALETTEATTACHED);
}

TEST_F(SurfaceTest, PaletteEntriesStayInRange) {
  Ref<Palette> palette;
  PALETTEENTRY entries[256] = {};
  EXPECT_EQ(draw->CreatePalette(DDPCAPS_INITIALIZE, entries, palette.Out(), nullptr),
            DDERR_UNSUPPORTED);
  EXPECT_EQ(draw->CreatePalette(DDPCAPS_8BIT | DDPCAPS_INITIALIZE, nullptr, palette.Out(), nullptr),
            DDERR_INVALIDPARAMS);
  ASSERT_EQ(draw->CreatePalette(DDPCAPS_8BIT, nullptr, palette.Out(), nullptr), S_OK);
  // Start plus count may reach 256 but not pass it: 250 + 7 is 257 and fails, 250 + 6 is exactly
  // 256 and succeeds.
  EXPECT_EQ(palette->GetEntries(0, 250, 7, entries), DDERR_INVALIDPARAMS);
  EXPECT_EQ(palette->GetEntries(0, 250, 6, entries), S_OK);
  EXPECT_EQ(palette->SetEntries(1, 0, 1, entries), DDERR_INVALIDPARAMS);
}

// The driver's depths are set after the object was opened and must still appear, so they are read
// on the call. Either output may be null, but not both.
TEST_F(SurfaceTest, CapsNeedTheirSizeField) {
  DDCAPS caps, emulation;
  EXPECT_EQ(draw->GetCaps(&caps, nullptr), DDERR_INVALIDPARAMS);
  caps.dwSize = emulation.dwSize = DDCAPS_SIZE;
  driver.driverZDepths = DDBD_24;
  ASSERT_EQ(draw->GetCaps(&caps, &emulation), S_OK);
  EXPECT_EQ(caps.dwZBufferBitDepths, DDBD_24);
  EXPECT_EQ(draw->GetCaps(nullptr, nullptr), DDERR_INVALIDPARAMS);
}

TEST_F(SurfaceTest, OnlyTheDirect3DInterfaceIsOffered) {
  Ref<Direct3D> direct3d;
  EXPECT_EQ(draw->QueryInterface(rm::IID_IDirect3DRM, direct3d.Out()), E_NOINTERFACE);
  EXPECT_EQ(draw->QueryInterface(IID_IDirect3D, direct3d.Out()), S_OK);
  EXPECT_TRUE(direct3d);
}

// Passed to Record as its context. A stopAfter of 0 lets the enumeration run to the end, because
// the count is at least 1 when it is compared.
struct Seen {
  std::vector<GUID> ids;
  int stopAfter;
};

// Stores the id before it compares the count, so a stopAfter of 1 keeps the first device and then
// cancels.
HRESULT Record(GUID* id, const char*, const char*, D3DDEVICEDESC*, D3DDEVICEDESC*, void* context) {
  auto* seen = static_cast<Seen*>(context);
  seen->ids.push_back(*id);
  return static_cast<int>(seen->ids.size()) == seen->stopAfter ? D3DENUMRET_CANCEL : D3DENUMRET_OK;
}

// The order is part of the check, ramp before RGB, because the device choice lets the last
// matching report win.
TEST_F(SurfaceTest, EnumerationReportsEveryDeviceUntilCancelled) {
  Ref<Direct3D> direct3d;
  ASSERT_EQ(draw->QueryInterface(IID_IDirect3D, direct3d.Out()), S_OK);
  Seen all{{}, 0};
  ASSERT_EQ(direct3d->EnumDevices(Record, &all), S_OK);
  ASSERT_EQ(all.ids.size(), 2u);
  EXPECT_EQ(all.ids[0], IID_IDirect3DRampDevice);
  EXPECT_EQ(all.ids[1], IID_IDirect3DRGBDevice);
  Seen first{{}, 1};
  direct3d->EnumDevices(Record, &first);
  EXPECT_EQ(first.ids.size(), 1u);
  EXPECT_EQ(direct3d->EnumDevices(nullptr, nullptr), DDERR_INVALIDPARAMS);
}

// Uses no fixture, so no test driver is installed and Driver() is the system's own. A colour model
// of 0 on the hardware side means there is no hardware device.
TEST(SystemDriverTest, SoftwareDevicesForMonoAndRgbAndNoHardware) {
  std::vector<DeviceReport> devices = Driver().GetDevices();
  ASSERT_EQ(devices.size(), 2u);
  EXPECT_EQ(devices[0].emulation.dcmColorModel, static_cast<DWORD>(D3DCOLOR_MONO));
  EXPECT_EQ(devices[1].emulation.dcmColorModel, static_cast<DWORD>(D3DCOLOR_RGB));
  for (const DeviceReport& device : devices) EXPECT_EQ(device.hardware.dcmColorModel, 0u);
}

TEST(SystemDriverTest, SystemPaletteHasTheFixedColoursAtBothEnds) {
  PALETTEENTRY entries[256];
  ASSERT_EQ(GetSystemPaletteEntries(0, 256, entries), 256u);
  auto rgb = [&](int i) {
    return std::array<int, 3>{entries[i].red, entries[i].green, entries[i].blue};
  };
  EXPECT_EQ(rgb(0), (std::array<int, 3>{0, 0, 0}));
  EXPECT_EQ(rgb(7), (std::array<int, 3>{192, 192, 192}));
  EXPECT_EQ(rgb(249), (std::array<int, 3>{255, 0, 0}));
  EXPECT_EQ(rgb(255), (std::array<int, 3>{255, 255, 255}));
  for (const PALETTEENTRY& entry : entries) EXPECT_EQ(entry.flags, 0);
  // Just 6 entries remain from 250 on, so 6 is returned instead of 10. They are written from the
  // start of the array, which puts system entry 255, white, at position 5.
  EXPECT_EQ(GetSystemPaletteEntries(250, 10, entries), 6u);
  EXPECT_EQ(entries[5].red, 255);
}

}  // namespace
