/*
 * Holds a device, a viewport and a camera together and shows one scene through them. Create has to
 * come before SetScene, because it detaches the scene and the field of view reaches only an
 * existing viewport. While attached, the scene is a child frame of the stage and points back to
 * it; Render draws it and then updates the device.
 */
#include "display/c3d_stage.h"

#include <cmath>

IMPLEMENT_DYNAMIC(C3dCamera, C3dFrame)
IMPLEMENT_DYNAMIC(C3dStage, C3dFrame)

C3dStage::C3dStage() {
  C3dFrame::Create(nullptr);
  camera.Create(this);
  camera.SetPosition(0.0, 0.0, -10.0);
  camera.SetOrientation(0.0, 0.0, 1.0, 0.0, 1.0, 0.0);
}

C3dStage::~C3dStage() {
  // Detaches the scene, so that its pointer back to the stage doesn't outlive the stage.
  SetScene(nullptr);
}

bool C3dStage::Create(const rm::RenderTarget& target, rm::D3DCOLORMODEL colorModel,
                      const rm::RenderOptions& options) {
  SetScene(nullptr);
  if (!device.CreateFromTarget(target, colorModel, options)) return false;
  // Read at this point, so a quality set later waits for the next Create.
  device.SetQuality(quality);
  const std::uint32_t height = device.GetHeight();
  const std::uint32_t width = device.GetWidth();
  return viewport.Create(device, &camera, width, height);
}

void C3dStage::Render() {
  viewport.Clear();
  if (scene != nullptr) viewport.Render(scene);
  device.Update();
}

void C3dStage::SetScene(C3dScene* shown) {
  ApplySceneBackground(nullptr);
  if (scene != nullptr) {
    RemoveChild(scene);
    scene->stage = nullptr;
  }
  scene = shown;
  if (scene == nullptr) return;
  AddChild(scene);
  scene->stage = this;
  ApplySceneBackground(scene);
  camera.SetPosition(scene->cameraPosition.x, scene->cameraPosition.y, scene->cameraPosition.z);
  camera.SetOrientation(scene->cameraDirection, scene->cameraUp);
  viewport.SetField(scene->fieldOfView);
}

void C3dStage::ApplySceneBackground(C3dScene* shown) {
  if (!frame) return;
  if (shown == nullptr) {
    frame->SetSceneBackgroundImage(nullptr);
    lastResult = frame->SetSceneBackground(rm::D3DRMCreateColorRGB(0.0f, 0.0f, 0.0f));
  } else {
    lastResult = frame->SetSceneBackground(shown->backgroundColor);
  }
}

void C3dStage::SetCameraPosition(const C3dTriple& position) {
  camera.SetPosition(position.x, position.y, position.z, this);
}

void C3dStage::SetCameraOrientation(const C3dTriple& direction, const C3dTriple& up) {
  camera.SetOrientation(direction, up, this);
}

bool C3dStage::ProjectToScreen(const C3dTriple& point, int& x, int& y) {
  if (!viewport.viewport) return false;
  rm::D3DRMVECTOR4D screen{};
  rm::D3DVECTOR world{point.x, point.y, point.z};
  lastResult = viewport.viewport->Transform(&screen, &world);
  if (FAILED(lastResult)) return false;
  // Floor, not a plain cast, keeps points just left of or above the window outside it: -0.5 gives
  // -1, where a cast would give 0.
  x = static_cast<int>(std::floor(screen.x));
  y = static_cast<int>(std::floor(screen.y));
  return true;
}
