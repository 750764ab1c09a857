/*
 * Turns a camera frame and a rectangle of a device into pictures, picks and projected points.
 * Render, Pick and Transform each invert the camera's world transform and build the projection
 * afresh from the current field and planes, so a moved camera or a changed setting counts from the
 * next call. Render collects the given tree into reused scratch storage and hands it to the device
 * as one batch; Pick collects the camera's whole tree into storage of its own.
 */
#include "platform/rm/viewport.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/rm/matrix_math.h"
#include "platform/rm/pick.h"
#include "platform/rm/projection.h"
#include "platform/rm/scene_walk.h"

namespace rm {

// What one render collects and reuses, so a warm viewport allocates nothing per frame.
struct RenderScratch {
  std::vector<DrawRecord> records;
  LightSet lights;
};

HRESULT Viewport::Create(Device* device, Frame* camera, std::uint32_t x, std::uint32_t y,
                         std::uint32_t width, std::uint32_t height, Viewport** out) {
  return OutOfMemoryAsResult([&]() -> HRESULT {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (!device || !camera) return E_POINTER;
    // The offsets are compared first so that the subtractions cannot wrap around. On a device 640
    // wide, x = 600 leaves room for 40, so a width of 41 is refused; x = 640 passes the first test
    // but leaves 0, which no width fits.
    if (width == 0 || height == 0 || x > device->GetWidth() || y > device->GetHeight() ||
        width > device->GetWidth() - x || height > device->GetHeight() - y)
      return E_INVALIDARG;
    *out = new Viewport(device, camera, x, y, width, height);
    return S_OK;
  });
}

Viewport::Viewport(Device* device, Frame* camera, std::uint32_t x, std::uint32_t y,
                   std::uint32_t width, std::uint32_t height)
    : device(device),
      camera(camera),
      x(x),
      y(y),
      width(width),
      height(height),
      scratch(std::make_unique<RenderScratch>()) {}

Viewport::~Viewport() = default;

// Right and bottom are exclusive: x = 10 with width 20 gives 10 to 30, and pixel 30 lies outside.
PixelRect Viewport::Rectangle() const {
  return {static_cast<std::int32_t>(x), static_cast<std::int32_t>(y),
          static_cast<std::int32_t>(x + width), static_cast<std::int32_t>(y + height)};
}

bool Viewport::WorldToView(D3DRMMATRIX4D* out) const {
  return AffineInverse(camera->WorldTransform(), out);
}

HRESULT Viewport::Clear() {
  return OutOfMemoryAsResult([&]() -> HRESULT {
    const Frame* root = camera.Get();
    while (root->ParentFrame()) root = root->ParentFrame();
    // The mask drops the top byte, so the device gets only red, green and blue.
    device->Clear(Rectangle(), root->GetSceneBackground() & 0x00FFFFFF);
    return S_OK;
  });
}

HRESULT Viewport::Render(Frame* frame) {
  return OutOfMemoryAsResult([&]() -> HRESULT {
    if (!frame) return E_POINTER;
    D3DRMMATRIX4D worldToView;
    if (!WorldToView(&worldToView)) return E_FAIL;
    const Projection projection = Projection::For(x, y, width, height, field, front, back);
    const D3DRMRENDERQUALITY quality = device->GetQuality();
    // The whole lighting field must equal the ON value; another bit set within the mask turns
    // lighting off.
    const bool lit = (quality & D3DRMLIGHT_MASK) == D3DRMLIGHT_ON;
    const bool flat = (quality & D3DRMSHADE_MASK) == D3DRMSHADE_FLAT;

    RenderScratch& s = *scratch;
    // Clearing keeps the vector's capacity for the next frame. Without it the records of the last
    // render would be drawn again, since the walk appends.
    s.records.clear();
    s.lights = LightSet{};
    CollectScene(*frame, worldToView, device->GetColorModel(), &s.records, &s.lights);
    device->Draw({&s.records, &s.lights, lit, flat, projection, Rectangle()});
    return S_OK;
  });
}

HRESULT Viewport::ForceUpdate(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
  if (x2 < x1 || y2 < y1) return E_INVALIDARG;
  // The corners come in inclusive and the rectangle is exclusive, so (0, 0) to (9, 9) becomes 0 to
  // 10 on both axes.
  device->MarkChanged({x1, y1, x2 + 1, y2 + 1});
  return S_OK;
}

HRESULT Viewport::Pick(std::int32_t px, std::int32_t py, PickedArray** out) {
  return OutOfMemoryAsResult([&]() -> HRESULT {
    if (!out) return E_POINTER;
    *out = nullptr;
    D3DRMMATRIX4D worldToView;
    if (!WorldToView(&worldToView)) return E_FAIL;
    const PixelRect rect = Rectangle();
    std::vector<PickHit> hits;
    // A point outside the viewport is no error: the caller gets an empty array and S_OK.
    if (px >= rect.left && px < rect.right && py >= rect.top && py < rect.bottom) {
      Frame* root = camera.Get();
      while (root->ParentFrame()) root = root->ParentFrame();
      std::vector<DrawRecord> records;
      LightSet unused;
      CollectScene(*root, worldToView, device->GetColorModel(), &records, &unused);
      const Projection projection = Projection::For(x, y, width, height, field, front, back);
      // The half steps aim at the pixel's centre: pixel 10 is picked at 10.5.
      const D3DVECTOR ray =
          projection.RayThrough(static_cast<float>(px) + 0.5f, static_cast<float>(py) + 0.5f);
      hits = PickRecords(records, projection, ray, camera->WorldTransform());
    }
    *out = new PickedArray(std::move(hits));
    return S_OK;
  });
}

HRESULT Viewport::Transform(D3DRMVECTOR4D* screen, const D3DVECTOR* world) {
  if (!screen || !world) return E_POINTER;
  D3DRMMATRIX4D worldToView;
  if (!WorldToView(&worldToView)) return E_FAIL;
  const D3DVECTOR view = TransformPoint(*world, worldToView);
  // Written as a negation so that a NaN depth fails too, before the division.
  if (!(view.z > 0)) return E_FAIL;
  const Projection projection = Projection::For(x, y, width, height, field, front, back);
  const float invZ = 1.0f / view.z;
  *screen = {projection.ScreenX(view, invZ), projection.ScreenY(view, invZ), invZ, view.z};
  return S_OK;
}

HRESULT Viewport::SetFront(D3DVALUE distance) {
  // The negated tests also refuse NaN. Each plane is checked against the other's current value, so
  // order matters: from the defaults 1 and 100, a front of 200 needs the back moved past it first.
  if (!(distance > 0) || !(distance < back)) return E_INVALIDARG;
  front = distance;
  return S_OK;
}

HRESULT Viewport::SetBack(D3DVALUE distance) {
  // Infinity would pass the first test, so it is refused here; the front needs no such test, as it
  // stays below a finite back.
  if (!(distance > front) || !std::isfinite(distance)) return E_INVALIDARG;
  back = distance;
  return S_OK;
}

HRESULT Viewport::SetField(D3DVALUE newField) {
  if (!(newField > 0) || !std::isfinite(newField)) return E_INVALIDARG;
  field = newField;
  return S_OK;
}

HRESULT Viewport::SetCamera(Frame* newCamera) {
  if (!newCamera) return E_POINTER;
  camera = Ref<Frame>(newCamera);
  return S_OK;
}

// The copy takes a reference and Detach passes it on, so the caller must release it.
HRESULT Viewport::GetCamera(Frame** out) {
  if (!out) return E_POINTER;
  *out = Ref<Frame>(camera).Detach();
  return S_OK;
}

HRESULT Viewport::GetDevice(Device** out) {
  if (!out) return E_POINTER;
  *out = Ref<Device>(device).Detach();
  return S_OK;
}

}  // namespace rm
