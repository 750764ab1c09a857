#pragma once
// A driver for tests: any display depth, the devices, depth caps and placement a test asks
// for, a system palette of recognisable colours, and a log of the releases the program makes.
#include <string>
#include <vector>

#include "platform/dd/driver.h"
#include "platform/dd/object.h"

namespace dd_testing {

class TestDriver : public dd::Driver {
 public:
  TestDriver();

  dd::DisplayMode GetDisplayMode() override { return mode; }
  std::vector<dd::DeviceReport> GetDevices() override { return devices; }
  void GetCaps(dd::DDCAPS* driverCaps, dd::DDCAPS* emulationCaps) override;
  dd::DWORD PlaceSurface(const dd::DDSURFACEDESC&) override { return placement; }
  void GetSystemPalette(dd::PALETTEENTRY (&entries)[256]) override;
  void OnRelease(const dd::Object& object, std::uint32_t countAfter) override;

  dd::DisplayMode mode{32, false, 1024, 768};
  std::vector<dd::DeviceReport> devices;  // the system driver's two software devices
  dd::DWORD driverZDepths = 0;
  dd::DWORD placement = dd::DDSCAPS_SYSTEMMEMORY;
  // Each release: "primary", "back buffer", "z-buffer", "clipper", "palette", "ddraw",
  // "direct3d" or "device".
  std::vector<std::string> releases;
};

// The colour the test driver's system palette has at `index`.
dd::PALETTEENTRY SystemColor(int index);

// A device identifier of a test's own.
dd::GUID DeviceId(std::uint32_t n);
// A device with the given colour models on its hardware and emulation sides (0: none).
dd::DeviceReport Device(const dd::GUID& id, dd::DWORD hardwareModel, dd::DWORD emulationModel);

}  // namespace dd_testing
