/*
 * Keeps the camera placement and background of a scene and passes changes on to the stage, if one
 * is showing it. Values are stored first, so those set while no stage is attached are not lost.
 */
#include "scene3d/scene.h"

#include <cassert>

IMPLEMENT_DYNAMIC(C3dScene, C3dFrame)

C3dScene::C3dScene() : backgroundColor(rm::D3DRMCreateColorRGB(0.0f, 0.0f, 0.0f)) {}

C3dScene::~C3dScene() {
  assert(stage == nullptr && "a stage still shows the scene");
  // Cleared here, while the ambient light and the scene's other members still exist.
  ownedFrames.Clear();
}

bool C3dScene::Create() {
  if (!C3dFrame::Create(nullptr)) return false;
  ambientLight.Create(0.5, 0.5, 0.5);
  // The light is a member, so it must not also go into ownedFrames, which deletes its elements.
  AddLight(&ambientLight);
  return true;
}

bool C3dScene::AddLight(C3dLight* light) {
  return AddChild(light);
}

void C3dScene::Move(double delta) {
  if (frame) lastResult = frame->Move(static_cast<float>(delta));
}

void C3dScene::SetBackgroundColor(double red, double green, double blue) {
  backgroundColor = rm::D3DRMCreateColorRGB(static_cast<float>(red), static_cast<float>(green),
                                            static_cast<float>(blue));
  if (stage) stage->ApplySceneBackground(this);
}

void C3dScene::SetCameraPosition(const C3dTriple& position) {
  cameraPosition = position;
  if (stage) stage->SetCameraPosition(position);
}

void C3dScene::SetCameraDirection(const C3dTriple& direction) {
  // PerpendicularUp normalizes its receiver, so it works on a copy.
  C3dTriple copy(direction);
  SetCameraOrientation(direction, copy.PerpendicularUp());
}

void C3dScene::SetCameraOrientation(const C3dTriple& direction, const C3dTriple& up) {
  cameraDirection = direction;
  cameraUp = up;
  if (stage) stage->SetCameraOrientation(direction, up);
}
