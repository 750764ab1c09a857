#pragma once
// A viewport: a rectangle of a device seen through a camera frame.
//
// The camera looks along its z axis with its y axis up. Between the front plane (1 by
// default) and the back plane, a point at distance z from the camera shows at
// centre + (x, -y) * scale / z pixels, where scale makes the half-width at distance 1 equal the
// field while the viewport is no wider than 4:3; wider viewports keep the half-height at
// field * 3/4 and see more to the sides. Render and Pick use this one projection.
#include <cstdint>
#include <memory>

#include "platform/rm/device.h"
#include "platform/rm/frame.h"
#include "platform/rm/object.h"
#include "platform/rm/picked_array.h"
#include "platform/rm/types.h"

namespace rm {

class Viewport final : public Object {
 public:
  // The rectangle must lie inside the device; the camera must not be null.
  static HRESULT Create(Device* device, Frame* camera, std::uint32_t x, std::uint32_t y,
                        std::uint32_t width, std::uint32_t height, Viewport** out);

  // Fills the rectangle with the background of the camera's root frame and empties its depth.
  HRESULT Clear();
  // Draws the tree under frame (the frame included), lit by every light in that tree.
  HRESULT Render(Frame* frame);
  // Makes the next device Update deliver this rectangle (device pixels, corners inclusive).
  HRESULT ForceUpdate(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);

  // Hits under the centre of device pixel (x, y) in the camera's tree, nearest first.
  HRESULT Pick(std::int32_t x, std::int32_t y, PickedArray** out);
  // A world point to device pixels (see D3DRMVECTOR4D); fails for points at or behind the
  // camera.
  HRESULT Transform(D3DRMVECTOR4D* screen, const D3DVECTOR* world);

  HRESULT SetFront(D3DVALUE distance);  // 0 < front < back
  HRESULT SetBack(D3DVALUE distance);   // back > front
  HRESULT SetField(D3DVALUE field);     // field > 0
  D3DVALUE GetFront() const { return front; }
  D3DVALUE GetBack() const { return back; }
  D3DVALUE GetField() const { return field; }

  HRESULT SetCamera(Frame* camera);
  HRESULT GetCamera(Frame** out);
  HRESULT GetDevice(Device** out);
  std::uint32_t GetX() const { return x; }
  std::uint32_t GetY() const { return y; }
  std::uint32_t GetWidth() const { return width; }
  std::uint32_t GetHeight() const { return height; }

 private:
  Viewport(Device* device, Frame* camera, std::uint32_t x, std::uint32_t y, std::uint32_t width,
           std::uint32_t height);
  ~Viewport() override;

  // Where the camera's coordinates come from: false when the camera frame is singular.
  bool WorldToView(D3DRMMATRIX4D* out) const;
  PixelRect Rectangle() const;

  Ref<Device> device;
  Ref<Frame> camera;
  std::uint32_t x, y, width, height;
  D3DVALUE front = 1.0f;
  D3DVALUE back = 100.0f;
  D3DVALUE field = 0.5f;
  std::unique_ptr<struct RenderScratch> scratch;
};

}  // namespace rm
