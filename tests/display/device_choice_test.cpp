// The device choice of CDirect3D and its Z-buffer, over enumerations, caps and placements given
// by the test.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <vector>

#include "tests/display/display_testing.h"

namespace {

using dd_testing::Device;
using dd_testing::DeviceId;

// The colour models as the driver's reports carry them. The model asked of CreateDevice has a
// separate type, rm::D3DCOLORMODEL.
constexpr dd::DWORD MONO = dd::D3DCOLOR_MONO;
constexpr dd::DWORD RGB = dd::D3DCOLOR_RGB;

// What the driver reports, the model asked for and the outcome expected. The device, depth and
// memory at the end are read when succeeds is true; the failing cases fill them with empty values.
struct ChoiceCase {
  const char* name;
  // An empty list leaves the devices the driver already has, which the first two cases rely on.
  std::vector<dd::DeviceReport> devices;
  dd::DWORD placement;  // where the back buffer lands
  dd::DWORD driverZDepths;
  rm::D3DCOLORMODEL model;
  bool succeeds;
  dd::GUID chosen;
  dd::DWORD zDepth;
  dd::DWORD zMemory;
};

class DeviceChoiceTest : public display_testing::DisplayTest,
                         public ::testing::WithParamInterface<ChoiceCase> {};

// The driver must be set up before SetUpDisplay, because the back buffer is created there and its
// placement steers the choice. Attach then connects CDirect3D to that display, and CreateDevice
// picks the device and makes the Z-buffer in one call.
TEST_P(DeviceChoiceTest, ChoosesDeviceAndZBuffer) {
  const ChoiceCase& c = GetParam();
  if (!c.devices.empty()) driver.devices = c.devices;
  driver.placement = c.placement;
  driver.driverZDepths = c.driverZDepths;
  SetUpDisplay(32);
  // Confirms that the back buffer landed where the case wants it, since the expected device
  // depends on that.
  EXPECT_EQ(draw->backBufferInSystemMemory, c.placement == dd::DDSCAPS_SYSTEMMEMORY ? 1u : 0u);
  CDirect3D d3d;
  ASSERT_TRUE(d3d.Attach(*draw));
  ASSERT_EQ(d3d.CreateDevice(c.model), c.succeeds);
  // A failed choice must leave neither a device nor a Z-buffer behind, and lastResult must hold a
  // failure code, which is negative for an HRESULT.
  if (!c.succeeds) {
    EXPECT_FALSE(d3d.device);
    EXPECT_FALSE(d3d.zBuffer);
    EXPECT_LT(d3d.lastResult, 0);
    return;
  }
  ASSERT_TRUE(d3d.device);
  EXPECT_EQ(d3d.device->GetDeviceId(), c.chosen);
  ASSERT_TRUE(d3d.zBuffer);
  dd::DDSURFACEDESC z;
  ASSERT_TRUE(d3d.zBuffer->GetDescription(&z));
  EXPECT_EQ(z.dwZBufferBitDepth, c.zDepth);
  // An exact comparison: the Z-buffer has its kind and one memory, and no other caps.
  EXPECT_EQ(z.ddsCaps.dwCaps, dd::DDSCAPS_ZBUFFER | c.zMemory);
  EXPECT_EQ(z.dwWidth, 32u);
  EXPECT_EQ(z.dwHeight, 24u);
  // Having a Z-buffer is not enough; it must be the very surface attached to the back buffer.
  EXPECT_EQ(draw->backBuffer->surface->AttachedZBuffer(), d3d.zBuffer->surface.Get());
}

using Direct3DTest = display_testing::DisplayTest;

// Serve both as the placement given to the driver and as the memory expected of the Z-buffer.
const dd::DWORD SYSTEM = dd::DDSCAPS_SYSTEMMEMORY;
const dd::DWORD VIDEO = dd::DDSCAPS_VIDEOMEMORY;

// Hardware counts when the back buffer is in video memory and the device's hardware side has the
// model asked for; otherwise the emulation side is searched. The last match wins: in
// LastHardwareReportedWins devices 1 and 2 match and 3 is RGB, so 2 is chosen. A hardware device
// takes the deepest Z depth reported, so 8, 16 and 24 give 24, and none reported gives 16.
// Emulation gets 16 bits in system memory whatever the driver lists, even with the back buffer in
// video memory.
INSTANTIATE_TEST_SUITE_P(
    Rules, DeviceChoiceTest,
    ::testing::Values(ChoiceCase{"TheSystemDriverGivesTheRampEmulation",
                                 {},
                                 SYSTEM,
                                 0,
                                 rm::D3DCOLOR_MONO,
                                 true,
                                 dd::IID_IDirect3DRampDevice,
                                 16,
                                 SYSTEM},
                      ChoiceCase{"RgbModelGivesTheRgbEmulation",
                                 {},
                                 SYSTEM,
                                 0,
                                 rm::D3DCOLOR_RGB,
                                 true,
                                 dd::IID_IDirect3DRGBDevice,
                                 16,
                                 SYSTEM},
                      ChoiceCase{"HardwareInVideoMemoryTakesTheDeepestDepth",
                                 {Device(DeviceId(1), MONO, 0), Device(DeviceId(2), 0, MONO)},
                                 VIDEO,
                                 dd::DDBD_16 | dd::DDBD_24 | dd::DDBD_8,
                                 rm::D3DCOLOR_MONO,
                                 true,
                                 DeviceId(1),
                                 24,
                                 VIDEO},
                      ChoiceCase{"ThirtyTwoBeatsEveryOtherDepth",
                                 {Device(DeviceId(1), MONO, 0)},
                                 VIDEO,
                                 dd::DDBD_1 | dd::DDBD_32,
                                 rm::D3DCOLOR_MONO,
                                 true,
                                 DeviceId(1),
                                 32,
                                 VIDEO},
                      ChoiceCase{"NoDepthReportedGivesSixteenInVideoMemory",
                                 {Device(DeviceId(1), MONO, 0)},
                                 VIDEO,
                                 0,
                                 rm::D3DCOLOR_MONO,
                                 true,
                                 DeviceId(1),
                                 16,
                                 VIDEO},
                      ChoiceCase{"BackBufferInSystemMemoryForcesEmulation",
                                 {Device(DeviceId(1), MONO, 0), Device(DeviceId(2), 0, MONO)},
                                 SYSTEM,
                                 dd::DDBD_32,
                                 rm::D3DCOLOR_MONO,
                                 true,
                                 DeviceId(2),
                                 16,
                                 SYSTEM},
                      ChoiceCase{"NoHardwareCandidateUsesEmulationInVideoMemoryToo",
                                 {Device(DeviceId(1), RGB, 0), Device(DeviceId(2), 0, MONO)},
                                 VIDEO,
                                 dd::DDBD_32,
                                 rm::D3DCOLOR_MONO,
                                 true,
                                 DeviceId(2),
                                 16,
                                 SYSTEM},
                      ChoiceCase{"LastEmulationReportedWins",
                                 {Device(DeviceId(1), 0, MONO), Device(DeviceId(2), 0, RGB),
                                  Device(DeviceId(3), 0, MONO), Device(DeviceId(4), 0, RGB)},
                                 SYSTEM,
                                 0,
                                 rm::D3DCOLOR_MONO,
                                 true,
                                 DeviceId(3),
                                 16,
                                 SYSTEM},
                      ChoiceCase{"LastHardwareReportedWins",
                                 {Device(DeviceId(1), MONO, MONO), Device(DeviceId(2), MONO, 0),
                                  Device(DeviceId(3), RGB, 0)},
                                 VIDEO,
                                 dd::DDBD_16,
                                 rm::D3DCOLOR_MONO,
                                 true,
                                 DeviceId(2),
                                 16,
                                 VIDEO},
                      ChoiceCase{"NoDeviceOfTheModelFails",
                                 {Device(DeviceId(1), RGB, RGB)},
                                 SYSTEM,
                                 0,
                                 rm::D3DCOLOR_MONO,
                                 false,
                                 {},
                                 0,
                                 0},
                      ChoiceCase{"HardwareOnlyWithSystemMemoryFails",
                                 {Device(DeviceId(1), MONO, 0)},
                                 SYSTEM,
                                 dd::DDBD_16,
                                 rm::D3DCOLOR_MONO,
                                 false,
                                 {},
                                 0,
                                 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Direct3DTest, ZBufferNeedsABackBuffer) {
  SetUpDisplay(32);
  CDirect3D d3d;
  ASSERT_TRUE(d3d.Attach(*draw));
  // The surfaces go after Attach has succeeded, so the missing back buffer is what makes the calls
  // below fail. CreateDevice has to notice it as well, since both the device and the Z-buffer hang
  // on that surface.
  draw->ReleaseSurfaces();
  EXPECT_FALSE(d3d.CreateZBuffer(16, dd::DDSCAPS_SYSTEMMEMORY));
  EXPECT_FALSE(d3d.zBuffer);
  EXPECT_FALSE(d3d.CreateDevice(rm::D3DCOLOR_MONO));
}

// After a refused Attach the object stays empty, and CreateDevice must report failure instead of
// using the missing interface.
TEST_F(Direct3DTest, AttachWithoutADirectDrawObjectFails) {
  CDirectDraw unopened;
  CDirect3D d3d;
  EXPECT_FALSE(d3d.Attach(unopened));
  EXPECT_FALSE(d3d.direct3d);
  EXPECT_FALSE(d3d.CreateDevice(rm::D3DCOLOR_MONO));
}

// Follows the back buffer through the device to the renderer's target. The address and pitch from
// a lock serve as the reference, and the lock is released before they are compared, so the memory
// has to stay where it is.
TEST_F(Direct3DTest, TheDeviceHandsTheBackBufferToTheRenderer) {
  SetUpDisplay(32);
  CDirect3D d3d;
  ASSERT_TRUE(d3d.Attach(*draw));
  ASSERT_TRUE(d3d.CreateDevice(rm::D3DCOLOR_MONO));
  rm::RenderTarget target;
  ASSERT_TRUE(d3d.GetRenderTarget(&target));
  dd::DDSURFACEDESC back = LockBack();
  UnlockBack(back);
  EXPECT_EQ(target.bits, back.lpSurface);
  EXPECT_EQ(target.width, 32u);
  EXPECT_EQ(target.height, 24u);
  EXPECT_EQ(target.pitch, static_cast<std::uint32_t>(back.lPitch));
  EXPECT_EQ(target.bitsPerPixel, 32u);
}

}  // namespace

namespace {

// The program's own path: the real screen, the system driver, the mono colour model.
TEST(SystemDisplayTest, TheRealScreenGetsAWorkingSoftwareDevice) {
  // No test driver is installed here, so the result depends on the machine's screen. The widget is
  // declared first and so outlives the two objects that work with it.
  QWidget widget;
  widget.resize(48, 36);
  CDirectDraw draw;
  ASSERT_TRUE(draw.Open());
  ASSERT_TRUE(draw.SetUpWindow(&widget, 48, 36));
  CDirect3D d3d;
  ASSERT_TRUE(d3d.Attach(draw));
  ASSERT_TRUE(d3d.CreateDevice(rm::D3DCOLOR_MONO));
  // The same outcome as the first case of the table: the mono model with the system driver gives
  // the ramp emulation.
  EXPECT_EQ(d3d.device->GetDeviceId(), dd::IID_IDirect3DRampDevice);
  rm::RenderTarget target;
  ASSERT_TRUE(d3d.GetRenderTarget(&target));
  EXPECT_EQ(target.width, 48u);
  // Screens of 24 and of 32 bits both give 32-bit pixels without a palette. On a shallower screen
  // the format is left unchecked, as it follows the screen.
  if (QGuiApplication::primaryScreen()->depth() >= 24) {
    EXPECT_EQ(target.bitsPerPixel, 32u);
    EXPECT_EQ(target.palette, nullptr);
  }
}

}  // namespace
