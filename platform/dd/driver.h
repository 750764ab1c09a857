#pragma once
// The display driver behind the surface layer: the display's pixel format, the Direct3D devices
// and capabilities it reports, where it places surfaces, and the system palette.
//
// The system driver reads the real screen (QScreen); it reports the two software devices (ramp
// and RGB emulation), no hardware, and places every memory surface in system memory, because
// that is where our surfaces live and no device reads anything else. Tests install a driver of
// their own (a subclass) to run 8, 16 and 24-bit displays, hardware devices, other placements,
// and to watch releases.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/dd/types.h"

namespace dd {

class Object;

struct DisplayMode {
  // 8 (palette indices), 16, 24 or 32. A real screen of depth 24 or more gives 32 (XRGB).
  DWORD bitsPerPixel = 32;
  bool rgb555 = false;  // 16 bits as 5-5-5 instead of 5-6-5
  // The primary surface's size in device pixels.
  DWORD width = 0;
  DWORD height = 0;
};

struct DeviceReport {
  GUID guid;
  std::string description;
  std::string name;
  D3DDEVICEDESC hardware;
  D3DDEVICEDESC emulation;
};

class Driver {
 public:
  virtual ~Driver() = default;

  virtual DisplayMode GetDisplayMode();
  // What EnumDevices reports, in order.
  virtual std::vector<DeviceReport> GetDevices();
  // Fills the given records (either may be null) after the caller checked their size fields.
  virtual void GetCaps(DDCAPS* driverCaps, DDCAPS* emulationCaps);
  // DDSCAPS_SYSTEMMEMORY or DDSCAPS_VIDEOMEMORY for a memory surface that did not ask for one.
  virtual DWORD PlaceSurface(const DDSURFACEDESC& asked);
  // The 256 colours of the system palette.
  virtual void GetSystemPalette(PALETTEENTRY (&entries)[256]);
  // Every Release the program makes on an object of this layer, with the count left.
  virtual void OnRelease(const Object& object, std::uint32_t countAfter);
};

// The driver objects are made with (the system driver by default).
Driver& CurrentDriver();
// Installs a driver and returns the previous one; null restores the system driver. Objects
// keep the driver they were made with, so it must outlive them.
Driver* SetDriver(Driver* driver);

class ScopedDriver {
 public:
  explicit ScopedDriver(Driver* driver) : previous(SetDriver(driver)) {}
  ~ScopedDriver() { SetDriver(previous); }
  ScopedDriver(const ScopedDriver&) = delete;
  ScopedDriver& operator=(const ScopedDriver&) = delete;

 private:
  Driver* previous;
};

// The system palette's colours from `start` (flags 0); returns how many were copied.
DWORD GetSystemPaletteEntries(DWORD start, DWORD count, PALETTEENTRY* entries);

// The fixed colours of a palette display: the first and the last ten entries.
constexpr DWORD STATIC_COLORS = 10;

}  // namespace dd
