/*
 * Checks a render target, sets up the buffers drawn into, and passes clears and draws on to the
 * rasterizer. Two areas are tracked apart: changed gathers what the next Update must deliver and
 * is emptied there, while drawn gathers what was painted since the last Clear and lets a repeated
 * clear touch less. Update converts the device's own colour buffer into the target, or only
 * reports the area when the pixels were drawn there directly.
 */
#include "platform/rm/device.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <thread>

#include "platform/rm/pixel_convert.h"
#include "platform/rm/raster/software_rasterizer.h"

namespace rm {
namespace {

constexpr std::uint32_t XRGB_RED = 0x00FF0000, XRGB_GREEN = 0x0000FF00, XRGB_BLUE = 0x000000FF;

// Shifts the lowest set bit down to bit 0; a solid run plus one is then a power of two. 0x07E0
// becomes 0x3F, plus one 0x40, and passes; 0x0500 becomes 5, plus one 6, and fails. All 32 bits
// set wraps to 0 and fails too.
bool Contiguous(std::uint32_t mask) {
  return mask != 0 && std::has_single_bit((mask >> std::countr_zero(mask)) + 1);
}

// Checks a target record and fills in the default channel masks.
HRESULT CheckTarget(RenderTarget* t) {
  if (!t->bits) return E_POINTER;
  if (t->width == 0 || t->height == 0 || t->width > MAX_TARGET_SIDE || t->height > MAX_TARGET_SIDE)
    return E_INVALIDARG;
  const std::uint32_t bpp = t->bitsPerPixel;
  if (bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32) return E_INVALIDARG;
  // The pitch is in bytes: a 24-bit row 10 pixels wide needs at least 30.
  if (t->pitch < t->width * (bpp / 8)) return E_INVALIDARG;
  // An 8-bit target is reached through its palette, so its channel masks are not looked at.
  if (bpp == 8) return t->palette ? S_OK : E_POINTER;
  if (t->redMask == 0 && t->greenMask == 0 && t->blueMask == 0) {
    if (bpp == 16) {
      t->redMask = 0xF800, t->greenMask = 0x07E0, t->blueMask = 0x001F;
    } else {
      t->redMask = XRGB_RED, t->greenMask = XRGB_GREEN, t->blueMask = XRGB_BLUE;
    }
  }
  // Computed in 64 bits because shifting a 32-bit 1 by 32 is undefined; at 16 bits per pixel the
  // limit is 0xFFFF.
  const std::uint64_t fits = (std::uint64_t{1} << bpp) - 1;
  const std::uint32_t masks[3] = {t->redMask, t->greenMask, t->blueMask};
  for (std::uint32_t m : masks)
    if (!Contiguous(m) || m > fits) return E_INVALIDARG;
  if ((masks[0] & masks[1]) || (masks[0] & masks[2]) || (masks[1] & masks[2])) return E_INVALIDARG;
  return S_OK;
}

}  // namespace

int RenderThreadCount(int threads) {
  if (threads > 0) return std::min(threads, MAX_RENDER_THREADS);
  // The library may report 0 when the core count is unknown; the clamp turns that into 1, and 20
  // cores into 16.
  const int cores = static_cast<int>(std::thread::hardware_concurrency());
  return std::clamp(cores, 1, MAX_RENDER_THREADS);
}

HRESULT Device::Create(const RenderTarget& target, D3DCOLORMODEL colorModel, Device** out,
                       std::size_t bufferBytes) {
  if (!out) return E_POINTER;
  *out = nullptr;
  std::unique_ptr<Rasterizer> software(new (std::nothrow) SoftwareRasterizer);
  if (!software) return E_OUTOFMEMORY;
  return Create(target, colorModel, std::move(software), out, bufferBytes);
}

HRESULT Device::Create(const RenderTarget& target, D3DCOLORMODEL colorModel,
                       std::unique_ptr<Rasterizer> rasterizer, Device** out,
                       std::size_t bufferBytes) {
  if (!out) return E_POINTER;
  *out = nullptr;
  if (!rasterizer) return E_POINTER;
  if (colorModel != D3DCOLOR_MONO && colorModel != D3DCOLOR_RGB) return E_INVALIDARG;
  RenderTarget checked = target;
  if (const HRESULT hr = CheckTarget(&checked); FAILED(hr)) return hr;
  auto device =
      Ref<Device>::Adopt(new (std::nothrow) Device(checked, colorModel, std::move(rasterizer)));
  if (!device) return E_OUTOFMEMORY;
  const std::size_t pixels = std::size_t{checked.width} * checked.height;
  // One budget is passed to both allocations, depth first, so that bufferBytes limits their sum
  // and not each buffer alone.
  std::size_t budget = bufferBytes;
  if (!device->depth.Allocate(pixels, 0.0f, budget)) return E_OUTOFMEMORY;
  if (!device->DrawsIntoTarget() && !device->ownColor.Allocate(pixels, 0, budget))
    return E_OUTOFMEMORY;
  *out = device.Detach();
  return S_OK;
}

Device::Device(const RenderTarget& target, D3DCOLORMODEL colorModel,
               std::unique_ptr<Rasterizer> rasterizer)
    : target(target), colorModel(colorModel), rasterizer(std::move(rasterizer)) {}

// Direct drawing also needs whole 32-bit pixels per row and an aligned start, because
// GetPixelBuffers hands the memory out as uint32 pixels with a stride of pitch / 4. An XRGB target
// without these goes through ownColor like other formats.
bool Device::DrawsIntoTarget() const {
  return target.bitsPerPixel == 32 && target.redMask == XRGB_RED &&
         target.greenMask == XRGB_GREEN && target.blueMask == XRGB_BLUE && target.pitch % 4 == 0 &&
         reinterpret_cast<std::uintptr_t>(target.bits) % alignof(std::uint32_t) == 0;
}

HRESULT Device::SetQuality(D3DRMRENDERQUALITY newQuality) {
  switch (newQuality) {
    case D3DRMRENDER_GOURAUD:
    case D3DRMRENDER_FLAT:
    case D3DRMRENDER_UNLITFLAT:
      quality = newQuality;
      return S_OK;
  }
  return E_NOTIMPL;
}

HRESULT Device::SetRenderOptions(const RenderOptions& newOptions) {
  if (newOptions.threads < 0) return E_INVALIDARG;
  RenderOptions checked = newOptions;
  checked.threads = RenderThreadCount(newOptions.threads);
  // The rasterizer is asked first, so a refusal leaves the device's options as they were.
  if (const HRESULT hr = rasterizer->SetOptions(checked); FAILED(hr)) return hr;
  options = checked;
  return S_OK;
}

void Device::Clear(const PixelRect& area, std::uint32_t background) {
  // After a clear of the whole device and a draw that wrote one small rectangle, an equal clear
  // only has to restore that rectangle. Without a write counter there is no telling whether others
  // wrote into the target, so the area is cleared in full.
  const bool known = target.writes != nullptr && *target.writes == clearWrites &&
                     SameRect(area, cleared) && background == clearColor;
  const PixelRect part = known ? Intersect(area, drawn) : area;
  rasterizer->Clear(GetPixelBuffers(), part, background, known);
  MarkChanged(part);
  // Must follow the computation of part, which still needs the old drawn area.
  drawn = {0, 0, 0, 0};
  if (known) return;
  cleared = area;
  clearColor = background;
  clearWrites = target.writes != nullptr ? *target.writes : 0;
}

void Device::Draw(const DrawBatch& batch) {
  PixelRect wrote;
  try {
    wrote = rasterizer->Draw(GetPixelBuffers(), batch);
  } catch (...) {
    // A draw that failed may have written anywhere in its viewport: the next clear clears it.
    drawn = Union(drawn, batch.viewport);
    MarkChanged(batch.viewport);
    throw;
  }
  drawn = Union(drawn, wrote);
  MarkChanged(wrote);
}

PixelBuffers Device::GetPixelBuffers() {
  if (DrawsIntoTarget())
    return {static_cast<std::uint32_t*>(target.bits),
            target.pitch / 4,
            depth.Data(),
            target.width,
            target.width,
            target.height};
  return {ownColor.Data(), target.width, depth.Data(), target.width, target.width, target.height};
}

void Device::MarkChanged(const PixelRect& area) {
  const PixelRect whole{0, 0, static_cast<std::int32_t>(target.width),
                        static_cast<std::int32_t>(target.height)};
  changed = Union(changed, Intersect(area, whole));
}

HRESULT Device::Update() {
  return OutOfMemoryAsResult([&]() -> HRESULT {
    PixelRect area = changed;
    changed = {0, 0, 0, 0};
    if (!DrawsIntoTarget() && target.bitsPerPixel == 8) {
      // The target's palette can change between updates, so its 256 entries are compared with the
      // copy the lookup was built from, and the lookup is rebuilt only when they differ.
      const std::vector<PaletteEntry> palette(target.palette, target.palette + 256);
      const bool same = paletteSeen.size() == 256 && std::memcmp(paletteSeen.data(), palette.data(),
                                                                 256 * sizeof(PaletteEntry)) == 0;
      if (!same) {
        paletteLookup = BuildPaletteLookup(palette.data());
        paletteSeen = palette;
        // Indices the old palette chose for the rest of the clear no longer show its colours.
        area = Union(area, cleared);
      }
    }
    // Recorded before the early return, so that GetUpdatedArea is also right for a target drawn
    // into directly, where there is nothing to convert.
    updated = area;
    if (DrawsIntoTarget() || IsEmpty(area)) return S_OK;
    ConvertPixels(ownColor.Data(), target.width, target, area, paletteLookup);
    return S_OK;
  });
}

}  // namespace rm
