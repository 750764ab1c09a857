#pragma once
// Records, flags and result codes of the surface layer that stands in for DirectDraw and the
// Direct3D device enumeration. The flag names and values are the ones the display layer was
// written against; the records are our own layout, but each keeps the size field its callers
// set, and every operation that takes one checks it.
//
// Error policy: every operation returns an HRESULT and never throws; results come through
// out-parameters, which are set to null first. An operation we do not support fails with
// DDERR_UNSUPPORTED; it never pretends to succeed.
#include <cstdint>

#include "platform/core/result.h"
#include "platform/rm/types.h"

namespace dd {

using DWORD = std::uint32_t;
using GUID = rm::GUID;
using PALETTEENTRY = rm::PaletteEntry;

// Rectangles are right and bottom exclusive.
struct RECT {
  std::int32_t left, top, right, bottom;
};

// Result codes. Ours, in the display layer's facility.
constexpr HRESULT MakeDdError(std::uint32_t code) {
  return static_cast<HRESULT>(0x88760000u | code);
}
constexpr HRESULT DDERR_INVALIDPARAMS = E_INVALIDARG;
constexpr HRESULT DDERR_OUTOFMEMORY = E_OUTOFMEMORY;
constexpr HRESULT DDERR_UNSUPPORTED = E_NOTIMPL;
constexpr HRESULT DDERR_INVALIDCAPS = MakeDdError(100);
constexpr HRESULT DDERR_INVALIDPIXELFORMAT = MakeDdError(145);
constexpr HRESULT DDERR_INVALIDRECT = MakeDdError(150);
constexpr HRESULT DDERR_NOCOOPERATIVELEVELSET = MakeDdError(160);
constexpr HRESULT DDERR_NOCLIPPERATTACHED = MakeDdError(205);
constexpr HRESULT DDERR_NOPALETTEATTACHED = MakeDdError(255);
constexpr HRESULT DDERR_NOSTRETCHHW = MakeDdError(310);
constexpr HRESULT DDERR_SURFACEBUSY = MakeDdError(430);
constexpr HRESULT DDERR_CANNOTATTACHSURFACE = MakeDdError(110);
constexpr HRESULT DDERR_SURFACEALREADYATTACHED = MakeDdError(410);
constexpr HRESULT DDERR_NOTLOCKED = MakeDdError(584);
constexpr HRESULT DDERR_NOHWND = MakeDdError(569);
constexpr HRESULT DDERR_NOAGGREGATION = MakeDdError(600);

// Surface description flags: which fields of DDSURFACEDESC are valid.
constexpr DWORD DDSD_CAPS = 0x1;
constexpr DWORD DDSD_HEIGHT = 0x2;
constexpr DWORD DDSD_WIDTH = 0x4;
constexpr DWORD DDSD_PITCH = 0x8;
constexpr DWORD DDSD_ZBUFFERBITDEPTH = 0x40;
constexpr DWORD DDSD_LPSURFACE = 0x800;
constexpr DWORD DDSD_PIXELFORMAT = 0x1000;

// Surface capabilities.
constexpr DWORD DDSCAPS_OFFSCREENPLAIN = 0x40;
constexpr DWORD DDSCAPS_PRIMARYSURFACE = 0x200;
constexpr DWORD DDSCAPS_SYSTEMMEMORY = 0x800;
constexpr DWORD DDSCAPS_3DDEVICE = 0x2000;
constexpr DWORD DDSCAPS_VIDEOMEMORY = 0x4000;
constexpr DWORD DDSCAPS_ZBUFFER = 0x20000;

// Pixel format flags.
constexpr DWORD DDPF_PALETTEINDEXED8 = 0x20;
constexpr DWORD DDPF_RGB = 0x40;

// Bit depths, as sets of bits (Z-buffer depths of DDCAPS and D3DDEVICEDESC).
constexpr DWORD DDBD_1 = 0x4000;
constexpr DWORD DDBD_2 = 0x2000;
constexpr DWORD DDBD_4 = 0x1000;
constexpr DWORD DDBD_8 = 0x800;
constexpr DWORD DDBD_16 = 0x400;
constexpr DWORD DDBD_24 = 0x200;
constexpr DWORD DDBD_32 = 0x100;

constexpr DWORD DDSCL_NORMAL = 8;

constexpr DWORD DDPCAPS_8BIT = 0x4;
constexpr DWORD DDPCAPS_INITIALIZE = 0x8;

// Palette entry flags.
constexpr std::uint8_t PC_RESERVED = 0x01;
constexpr std::uint8_t D3DPAL_READONLY = rm::D3DPAL_READONLY;

constexpr DWORD DDLOCK_WAIT = 1;
constexpr DWORD DDBLT_WAIT = 0x01000000;

constexpr rm::D3DCOLORMODEL D3DCOLOR_MONO = rm::D3DCOLOR_MONO;
constexpr rm::D3DCOLORMODEL D3DCOLOR_RGB = rm::D3DCOLOR_RGB;

// The sizes callers put in the size fields (the records' sizes on the original platform).
constexpr DWORD DDSURFACEDESC_SIZE = 108;
constexpr DWORD DDPIXELFORMAT_SIZE = 32;
constexpr DWORD DDCAPS_SIZE = 316;
constexpr DWORD D3DDEVICEDESC_SIZE = 172;

struct DDPIXELFORMAT {
  DWORD dwSize = 0;
  DWORD dwFlags = 0;
  DWORD dwFourCC = 0;
  DWORD dwRGBBitCount = 0;
  DWORD dwRBitMask = 0;
  DWORD dwGBitMask = 0;
  DWORD dwBBitMask = 0;
  DWORD dwRGBAlphaBitMask = 0;
};

struct DDSCAPS {
  DWORD dwCaps = 0;
};

struct DDSURFACEDESC {
  DWORD dwSize = 0;
  DWORD dwFlags = 0;
  DWORD dwHeight = 0;
  DWORD dwWidth = 0;
  std::int32_t lPitch = 0;
  DWORD dwBackBufferCount = 0;
  DWORD dwZBufferBitDepth = 0;
  DWORD dwAlphaBitDepth = 0;
  void* lpSurface = nullptr;  // set only by Lock
  DDPIXELFORMAT ddpfPixelFormat;
  DDSCAPS ddsCaps;
};

// What a driver (or its emulation) can do. Only the fields the display layer reads are kept.
struct DDCAPS {
  DWORD dwSize = 0;
  DWORD dwCaps = 0;
  DWORD dwCaps2 = 0;
  DWORD dwZBufferBitDepths = 0;
  DWORD dwVidMemTotal = 0;
  DWORD dwVidMemFree = 0;
};

struct D3DDEVICEDESC {
  DWORD dwSize = 0;
  DWORD dwFlags = 0;
  DWORD dcmColorModel = 0;  // a D3DCOLORMODEL, 0 when the device has no such side
  DWORD dwDevCaps = 0;
  DWORD dwDeviceRenderBitDepth = 0;
  DWORD dwDeviceZBufferBitDepth = 0;
};

// Effects of a blit. No effect is supported; Blt takes the record only to refuse flags that
// would need one.
struct DDBLTFX {
  DWORD dwSize = 0;
  DWORD dwFillColor = 0;
};

// Enumeration answers: go on, or stop.
constexpr HRESULT D3DENUMRET_CANCEL = 0;
constexpr HRESULT D3DENUMRET_OK = 1;
using LPD3DENUMDEVICESCALLBACK = HRESULT (*)(GUID* guid, const char* description, const char* name,
                                             D3DDEVICEDESC* hardware, D3DDEVICEDESC* emulation,
                                             void* context);

// The Direct3D side of the DirectDraw object (our own identifier values).
constexpr GUID IID_IDirect3D = {
    0x7B3B6D01, 0x1F6A, 0x4C2E, {0x9D, 0x10, 0x50, 0x49, 0x56, 0x52, 0x41, 0x01}};
// The two software devices every display has: ramp (mono) and RGB emulation.
constexpr GUID IID_IDirect3DRampDevice = {
    0x7B3B6D02, 0x1F6A, 0x4C2E, {0x9D, 0x10, 0x50, 0x49, 0x56, 0x52, 0x41, 0x02}};
constexpr GUID IID_IDirect3DRGBDevice = {
    0x7B3B6D03, 0x1F6A, 0x4C2E, {0x9D, 0x10, 0x50, 0x49, 0x56, 0x52, 0x41, 0x03}};

}  // namespace dd
