#pragma once
// Plain value records of the retained-mode engine, shared with the layers above it. Header-only
// (pivra_rm_types): what needs the engine's code is declared in the engine's own headers.
#include <cstdint>

namespace rm {

using D3DVALUE = float;

struct D3DVECTOR {
  D3DVALUE x, y, z;
};

// A screen-space point: x and y in device pixels, z the depth value the renderer compares
// (1 / distance, larger is nearer), w the distance along the camera's z axis.
struct D3DRMVECTOR4D {
  D3DVALUE x, y, z, w;
};

// A 4x4 transform, row vectors multiplied on the left: element [r][c].
struct D3DRMMATRIX4D {
  D3DVALUE m[4][4];
  D3DVALUE* operator[](int row) { return m[row]; }
  const D3DVALUE* operator[](int row) const { return m[row]; }
};

// Packed colour 0xAARRGGBB.
using D3DCOLOR = std::uint32_t;

// How AddTransform combines a matrix with a frame's local transform.
enum D3DRMCOMBINETYPE : int {
  D3DRMCOMBINE_REPLACE = 0,
  D3DRMCOMBINE_BEFORE = 1,
  D3DRMCOMBINE_AFTER = 2,
};

// Light kinds. The engine renders ambient and directional lights; the others are refused.
enum D3DRMLIGHTTYPE : int {
  D3DRMLIGHT_AMBIENT = 0,
  D3DRMLIGHT_POINT = 1,
  D3DRMLIGHT_SPOT = 2,
  D3DRMLIGHT_DIRECTIONAL = 3,
  D3DRMLIGHT_PARALLELPOINT = 4,
};

// How a device lights: mono with each light's intensity, RGB with its colour.
enum D3DCOLORMODEL : int {
  D3DCOLOR_MONO = 1,
  D3DCOLOR_RGB = 2,
};

// Render quality: shade mode | lighting | fill mode.
using D3DRMRENDERQUALITY = std::uint32_t;
constexpr D3DRMRENDERQUALITY D3DRMSHADE_FLAT = 0;
constexpr D3DRMRENDERQUALITY D3DRMSHADE_GOURAUD = 1;
constexpr D3DRMRENDERQUALITY D3DRMSHADE_PHONG = 2;
constexpr D3DRMRENDERQUALITY D3DRMSHADE_MASK = 7;
constexpr D3DRMRENDERQUALITY D3DRMLIGHT_OFF = 0;
constexpr D3DRMRENDERQUALITY D3DRMLIGHT_ON = 8;
constexpr D3DRMRENDERQUALITY D3DRMLIGHT_MASK = 56;
constexpr D3DRMRENDERQUALITY D3DRMFILL_POINTS = 0;
constexpr D3DRMRENDERQUALITY D3DRMFILL_WIREFRAME = 64;
constexpr D3DRMRENDERQUALITY D3DRMFILL_SOLID = 128;
constexpr D3DRMRENDERQUALITY D3DRMFILL_MASK = 448;
constexpr D3DRMRENDERQUALITY D3DRMRENDER_UNLITFLAT =
    D3DRMSHADE_FLAT | D3DRMLIGHT_OFF | D3DRMFILL_SOLID;
constexpr D3DRMRENDERQUALITY D3DRMRENDER_FLAT = D3DRMSHADE_FLAT | D3DRMLIGHT_ON | D3DRMFILL_SOLID;
constexpr D3DRMRENDERQUALITY D3DRMRENDER_GOURAUD =
    D3DRMSHADE_GOURAUD | D3DRMLIGHT_ON | D3DRMFILL_SOLID;

// One palette colour of an 8-bit target, laid out like the display's palette entries.
struct PaletteEntry {
  std::uint8_t red, green, blue, flags;
};
// A palette entry the renderer must not use (the display's fixed colours).
constexpr std::uint8_t D3DPAL_READONLY = 0x40;

// The colour buffer a device draws into. The memory belongs to whoever made the record (a
// surface of the display layer, or a test) and must outlive the device.
// - bitsPerPixel 32 (or 24): channels by the masks, 0x00FF0000 / 0x0000FF00 / 0x000000FF when
//   all masks are 0; 16: 5-6-5 (0xF800 / 0x07E0 / 0x001F) when all masks are 0, or 5-5-5;
//   8: indices into `palette` (256 entries, read at every Update).
// - pitch: bytes from one row to the next, at least width * bytes per pixel.
struct RenderTarget {
  void* bits = nullptr;
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::uint32_t pitch = 0;
  std::uint32_t bitsPerPixel = 32;
  std::uint32_t redMask = 0;
  std::uint32_t greenMask = 0;
  std::uint32_t blueMask = 0;
  const PaletteEntry* palette = nullptr;
  // Counts writes into bits by anyone but the device (locks, blits). While it stays as it was
  // at the last clear, the device clears only what it drew since; without it, all of it.
  const std::uint32_t* writes = nullptr;
};

// The largest device or viewport side the rasterizer's fixed-point range is built for.
constexpr std::uint32_t MAX_TARGET_SIDE = 8192;

// What a pick reports about one hit besides the visual and its frame path.
struct D3DRMPICKDESC {
  std::uint32_t faceIndex;  // the face of the mesh builder that was hit
  std::int32_t groupIndex;  // always 0: a mesh builder is one group
  D3DVECTOR position;       // the hit point in world coordinates
  D3DVALUE distance;        // along the camera's z axis; hits are sorted by it
};

struct GUID {
  std::uint32_t data1;
  std::uint16_t data2, data3;
  std::uint8_t data4[8];
};
constexpr bool operator==(const GUID& a, const GUID& b) {
  if (a.data1 != b.data1 || a.data2 != b.data2 || a.data3 != b.data3) return false;
  for (int i = 0; i < 8; ++i)
    if (a.data4[i] != b.data4[i]) return false;
  return true;
}

// {2BC49361-8327-11CF-AC4A-0000C03825A1}: the engine interface.
constexpr GUID IID_IDirect3DRM = {
    0x2BC49361, 0x8327, 0x11CF, {0xAC, 0x4A, 0x00, 0x00, 0xC0, 0x38, 0x25, 0xA1}};

}  // namespace rm
