#pragma once
// A device: the colour buffer of a render target, a depth buffer of its own, and how to shade.
//
// The renderer always draws 32-bit XRGB (0x00RRGGBB) pixels and float depth (1 / distance,
// larger is nearer, 0 is empty). A 32-bit XRGB target is drawn into directly; any other format
// is drawn into a buffer of the device and converted into the target by Update. The device
// clears and draws through its rasterizer (rasterizer.h), the software one unless told otherwise.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/rm/buffer.h"
#include "platform/rm/object.h"
#include "platform/rm/rasterizer.h"
#include "platform/rm/types.h"

namespace rm {

// The band workers that threads asks for: itself when positive, else one per core, at most
// MAX_RENDER_THREADS.
constexpr int MAX_RENDER_THREADS = 16;
int RenderThreadCount(int threads);

class Device final : public Object {
 public:
  // Checks the record (see RenderTarget) and makes the device; the target's memory is not
  // copied and must outlive the device. E_OUTOFMEMORY when the buffers cannot be had, or would
  // take more than bufferBytes together.
  static HRESULT Create(const RenderTarget& target, D3DCOLORMODEL colorModel, Device** out,
                        std::size_t bufferBytes = NO_BUFFER_LIMIT);
  // The same with another rasterizer in place of the software one (for tests and other
  // renderers); the device owns it.
  static HRESULT Create(const RenderTarget& target, D3DCOLORMODEL colorModel,
                        std::unique_ptr<Rasterizer> rasterizer, Device** out,
                        std::size_t bufferBytes = NO_BUFFER_LIMIT);

  // Solid fill only: D3DRMRENDER_GOURAUD (the default), D3DRMRENDER_FLAT or
  // D3DRMRENDER_UNLITFLAT; other qualities return E_NOTIMPL.
  HRESULT SetQuality(D3DRMRENDERQUALITY quality);
  D3DRMRENDERQUALITY GetQuality() const { return quality; }
  D3DCOLORMODEL GetColorModel() const { return colorModel; }
  // threads below 0 return E_INVALIDARG; 0 becomes the core count (see RenderThreadCount).
  HRESULT SetRenderOptions(const RenderOptions& options);
  const RenderOptions& GetRenderOptions() const { return options; }
  std::uint32_t GetWidth() const { return target.width; }
  std::uint32_t GetHeight() const { return target.height; }

  // Puts what was drawn since the last Update (and every forced area) into the target.
  HRESULT Update();
  // What the last Update changed in the target, so that a present need copy only that.
  PixelRect GetUpdatedArea() const { return updated; }

  // For the viewport: clear and draw through the rasterizer, marking what changed. A clear of
  // the area of the last clear, in its colour, only clears what was drawn since when nothing
  // else has written into the target.
  void Clear(const PixelRect& area, std::uint32_t background);
  void Draw(const DrawBatch& batch);
  PixelBuffers GetPixelBuffers();
  // Notes an area that the next Update must deliver (clipped to the device).
  void MarkChanged(const PixelRect& area);

 private:
  Device(const RenderTarget& target, D3DCOLORMODEL colorModel,
         std::unique_ptr<Rasterizer> rasterizer);
  ~Device() override = default;

  bool DrawsIntoTarget() const;

  RenderTarget target;
  D3DCOLORMODEL colorModel;
  D3DRMRENDERQUALITY quality = D3DRMRENDER_GOURAUD;
  RenderOptions options;
  std::unique_ptr<Rasterizer> rasterizer;
  Buffer<std::uint32_t> ownColor;  // only for targets that are not 32-bit XRGB
  Buffer<float> depth;
  PixelRect changed{0, 0, 0, 0};
  PixelRect updated{0, 0, 0, 0};
  // The colour buffer holds clearColor all over cleared but for what was drawn since, as long
  // as the target's write count is still clearWrites.
  PixelRect cleared{0, 0, 0, 0};
  PixelRect drawn{0, 0, 0, 0};
  std::uint32_t clearColor = 0;
  std::uint32_t clearWrites = 0;
  std::vector<std::uint8_t> paletteLookup;  // 15-bit colour to palette index, for 8-bit targets
  std::vector<PaletteEntry> paletteSeen;    // the palette the lookup was made for
};

}  // namespace rm
