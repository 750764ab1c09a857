/*
 * Wraps the engine's viewport: it is made on a device and a camera frame, then clears, renders and
 * picks through them. Create has to succeed first; without a viewport Render gives false, Pick
 * gives null and the other calls do nothing. Platform results go to lastResult.
 */
#include "display/c3d_viewport.h"

#include "display/c3d_device.h"
#include "scene3d/engine.h"
#include "scene3d/shape.h"

IMPLEMENT_DYNAMIC(C3dViewport, C3dObject)

namespace {
constexpr float BACK_PLANE = 5000.0f;
}  // namespace

bool C3dViewport::Create(C3dDevice& device, C3dFrame* camera, std::uint32_t width,
                         std::uint32_t height) {
  viewport = nullptr;
  C3dEngine& engine = C3dEngine::Get();
  if (!engine.CreateViewport(device.device.Get(), camera, 0, 0, width, height, viewport.Out())) {
    // The failing result is the engine's, so it is copied for callers who look at this wrapper.
    lastResult = engine.lastResult;
    return false;
  }
  lastResult = viewport->SetBack(BACK_PLANE);
  return true;
}

void C3dViewport::Clear() {
  if (viewport) lastResult = viewport->Clear();
}

bool C3dViewport::Render(C3dFrame* frame) {
  if (!viewport) return false;
  lastResult = viewport->Render(frame != nullptr ? frame->frame.Get() : nullptr);
  return SUCCEEDED(lastResult);
}

void C3dViewport::ForceUpdate(const CRect& rect) {
  if (viewport) lastResult = viewport->ForceUpdate(rect.left, rect.top, rect.right, rect.bottom);
}

void C3dViewport::SetField(double field) {
  if (viewport) lastResult = viewport->SetField(static_cast<float>(field));
}

C3dShape* C3dViewport::Pick(std::int32_t x, std::int32_t y) {
  if (!viewport) return nullptr;
  rm::Ref<rm::PickedArray> picked;
  lastResult = viewport->Pick(x, y, picked.Out());
  // Nothing under the point gives null too, though lastResult may then hold a success.
  if (FAILED(lastResult) || !picked || picked->GetSize() == 0) return nullptr;

  rm::Ref<rm::FrameArray> path;
  lastResult = picked->GetPick(0, nullptr, path.Out(), nullptr);
  if (FAILED(lastResult) || !path || path->GetSize() == 0) return nullptr;
  // The innermost frame of the path carries the visual; its wrapper is in its application data.
  rm::Ref<rm::Frame> innermost;
  lastResult = path->GetElement(path->GetSize() - 1, innermost.Out());
  if (FAILED(lastResult) || !innermost) return nullptr;
  // The cast is unchecked, so the application data must hold a CObject pointer or null; the kind
  // test then turns away objects that aren't shapes.
  auto* object = reinterpret_cast<CObject*>(innermost->GetAppData());
  if (object == nullptr || !object->IsKindOf(RUNTIME_CLASS(C3dShape))) return nullptr;
  return static_cast<C3dShape*>(object);
}
