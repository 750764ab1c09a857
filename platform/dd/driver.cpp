/*
 * Answers for the display: its mode, devices, capabilities, surface placement and system palette.
 * The Driver methods here are the system driver's answers, which a subclass may override. One
 * pointer names the current driver; SetDriver swaps it, and CurrentDriver and
 * GetSystemPaletteEntries read it at each call, so a swap does not touch objects already made.
 */
#include "platform/dd/driver.h"

#include <QGuiApplication>
#include <QScreen>

namespace dd {
namespace {

D3DDEVICEDESC SoftwareDescription(rm::D3DCOLORMODEL model) {
  D3DDEVICEDESC desc;
  desc.dwSize = D3DDEVICEDESC_SIZE;
  desc.dcmColorModel = static_cast<DWORD>(model);
  desc.dwDeviceRenderBitDepth = DDBD_8 | DDBD_16 | DDBD_24 | DDBD_32;
  desc.dwDeviceZBufferBitDepth = DDBD_16;
  return desc;
}

D3DDEVICEDESC NoHardware() {
  D3DDEVICEDESC desc;
  desc.dwSize = D3DDEVICEDESC_SIZE;
  return desc;
}

// The fixed colours of the usual palette display, low ten then high ten.
constexpr PALETTEENTRY LOW_STATIC[STATIC_COLORS] = {
    {0, 0, 0, 0},     {128, 0, 0, 0},   {0, 128, 0, 0},     {128, 128, 0, 0},   {0, 0, 128, 0},
    {128, 0, 128, 0}, {0, 128, 128, 0}, {192, 192, 192, 0}, {192, 220, 192, 0}, {166, 202, 240, 0}};
constexpr PALETTEENTRY HIGH_STATIC[STATIC_COLORS] = {
    {255, 251, 240, 0}, {160, 160, 164, 0}, {128, 128, 128, 0}, {255, 0, 0, 0},
    {0, 255, 0, 0},     {255, 255, 0, 0},   {0, 0, 255, 0},     {255, 0, 255, 0},
    {0, 255, 255, 0},   {255, 255, 255, 0}};

Driver systemDriver;
Driver* current = &systemDriver;

}  // namespace

DisplayMode Driver::GetDisplayMode() {
  DisplayMode mode;
  // Without a GUI application the cast gives null, and the default mode is returned: 32 bits and a
  // size of 0 by 0.
  QScreen* screen = qobject_cast<QGuiApplication*>(QCoreApplication::instance())
                        ? QGuiApplication::primaryScreen()
                        : nullptr;
  if (!screen) return mode;
  int depth = screen->depth();
  // Depth 15 lands in the 16-bit branch with rgb555 set; depths above 16, such as 24 or 30, keep
  // the default of 32.
  if (depth <= 8) {
    mode.bitsPerPixel = 8;
  } else if (depth <= 16) {
    mode.bitsPerPixel = 16;
    mode.rgb555 = depth == 15;
  }
  // Qt's geometry is in logical pixels: 1280x720 at a ratio of 1.5 becomes 1920x1080.
  QSize size = screen->geometry().size() * screen->devicePixelRatio();
  mode.width = static_cast<DWORD>(size.width());
  mode.height = static_cast<DWORD>(size.height());
  return mode;
}

std::vector<DeviceReport> Driver::GetDevices() {
  return {{IID_IDirect3DRampDevice, "Ramp Emulation", "Ramp Emulation", NoHardware(),
           SoftwareDescription(D3DCOLOR_MONO)},
          {IID_IDirect3DRGBDevice, "RGB Emulation", "RGB Emulation", NoHardware(),
           SoftwareDescription(D3DCOLOR_RGB)}};
}

void Driver::GetCaps(DDCAPS* driverCaps, DDCAPS* emulationCaps) {
  // No hardware: the driver side reports nothing; the emulation has 16-bit depth buffers.
  if (emulationCaps) emulationCaps->dwZBufferBitDepths = DDBD_16;
  (void)driverCaps;
}

DWORD Driver::PlaceSurface(const DDSURFACEDESC&) {
  return DDSCAPS_SYSTEMMEMORY;
}

void Driver::GetSystemPalette(PALETTEENTRY (&entries)[256]) {
  // Between the fixed colours: a 6x6x6 colour cube and a grey ramp, so that a palette made
  // from it can show the table before the renderer fills its own colours in.
  for (DWORD i = 0; i < STATIC_COLORS; ++i) {
    entries[i] = LOW_STATIC[i];
    entries[256 - STATIC_COLORS + i] = HIGH_STATIC[i];
  }
  // The cube's 216 colours fill entries 10 to 225, in channel steps of 51 from 0 to 255.
  DWORD index = STATIC_COLORS;
  for (int r = 0; r < 6; ++r)
    for (int g = 0; g < 6; ++g)
      for (int b = 0; b < 6; ++b)
        entries[index++] = {static_cast<std::uint8_t>(r * 51), static_cast<std::uint8_t>(g * 51),
                            static_cast<std::uint8_t>(b * 51), 0};
  // Twenty greys fill entries 226 to 245, from level 12 (255 / 21) to 242 (20 * 255 / 21), so
  // black and white are not repeated.
  for (int grey = 1; index < 256 - STATIC_COLORS; ++grey) {
    auto level = static_cast<std::uint8_t>(grey * 255 / 21);
    entries[index++] = {level, level, level, 0};
  }
}

void Driver::OnRelease(const Object&, std::uint32_t) {}

Driver& CurrentDriver() {
  return *current;
}

Driver* SetDriver(Driver* driver) {
  Driver* previous = current;
  current = driver != nullptr ? driver : &systemDriver;
  // The system driver is reported as null, which SetDriver takes as the request to restore it;
  // ScopedDriver hands this value back unchanged.
  return previous == &systemDriver ? nullptr : previous;
}

DWORD GetSystemPaletteEntries(DWORD start, DWORD count, PALETTEENTRY* entries) {
  if (!entries || start >= 256) return 0;
  PALETTEENTRY system[256];
  current->GetSystemPalette(system);
  DWORD copied = 0;
  // Stops at the end of the table: start 250 with count 10 copies 6 entries.
  for (; copied < count && start + copied < 256; ++copied) {
    entries[copied] = system[start + copied];
    entries[copied].flags = 0;
  }
  return copied;
}

}  // namespace dd
