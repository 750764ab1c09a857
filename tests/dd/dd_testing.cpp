/*
 * Answers the program's driver queries from fields a test can set and from fixed formulas, and
 * logs releases by name in the order they happen, so a test can compare the whole sequence. The
 * free functions build the colours, identifiers and device reports that tests pass in or expect
 * back.
 */
#include "tests/dd/dd_testing.h"

#include "platform/dd/surface.h"

namespace dd_testing {

// Copies the stock driver's device list, so a test may edit it freely.
TestDriver::TestDriver() : devices(dd::Driver().GetDevices()) {}

void TestDriver::GetCaps(dd::DDCAPS* driverCaps, dd::DDCAPS* emulationCaps) {
  if (driverCaps) driverCaps->dwZBufferBitDepths = driverZDepths;
  if (emulationCaps) emulationCaps->dwZBufferBitDepths = dd::DDBD_16;
}

void TestDriver::GetSystemPalette(dd::PALETTEENTRY (&entries)[256]) {
  for (int i = 0; i < 256; ++i) entries[i] = SystemColor(i);
}

void TestDriver::OnRelease(const dd::Object& object, std::uint32_t) {
  switch (object.GetKind()) {
    case dd::Kind::Surface: {
      // The kind was checked first, which makes this downcast valid; the caps then tell the
      // surfaces apart.
      dd::DWORD caps = static_cast<const dd::Surface&>(object).GetCaps();
      releases.push_back((caps & dd::DDSCAPS_PRIMARYSURFACE) ? "primary"
                         : (caps & dd::DDSCAPS_ZBUFFER)      ? "z-buffer"
                                                             : "back buffer");
      break;
    }
    case dd::Kind::DirectDraw:
      releases.push_back("ddraw");
      break;
    case dd::Kind::Clipper:
      releases.push_back("clipper");
      break;
    case dd::Kind::Palette:
      releases.push_back("palette");
      break;
    case dd::Kind::Direct3D:
      releases.push_back("direct3d");
      break;
    case dd::Kind::Device:
      releases.push_back("device");
      break;
  }
}

dd::PALETTEENTRY SystemColor(int index) {
  // Red equals the index, so no two entries match; blue wraps at 256: index 40 gives 40, 215, 24.
  return {static_cast<std::uint8_t>(index), static_cast<std::uint8_t>(255 - index),
          static_cast<std::uint8_t>(index * 7), 0x55};  // the flags byte must not survive
}

dd::GUID DeviceId(std::uint32_t n) {
  return {0x5E570000u + n, 1, 2, {3, 4, 5, 6, 7, 8, 9, 10}};
}

dd::DeviceReport Device(const dd::GUID& id, dd::DWORD hardwareModel, dd::DWORD emulationModel) {
  dd::DeviceReport report{id, "test device", "test", {}, {}};
  report.hardware.dwSize = report.emulation.dwSize = dd::D3DDEVICEDESC_SIZE;
  report.hardware.dcmColorModel = hardwareModel;
  report.emulation.dcmColorModel = emulationModel;
  return report;
}

}  // namespace dd_testing
