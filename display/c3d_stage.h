#pragma once
// The place where a scene is shown: a device, a viewport as large as it, a camera, and the one
// scene attached. The camera belongs to the stage; the scene only says where it should stand.
#include "display/c3d_device.h"
#include "display/c3d_viewport.h"
#include "platform/rm/types.h"
#include "scene3d/frame.h"
#include "scene3d/scene.h"
#include "scene3d/scene_viewer.h"

class C3dCamera : public C3dFrame {
  DECLARE_DYNAMIC(C3dCamera)
};

class C3dStage : public C3dFrame, public C3dSceneViewer {
  DECLARE_DYNAMIC(C3dStage)

 public:
  // A root stage frame with the camera under it at (0, 0, -10), looking along +z.
  C3dStage();
  ~C3dStage() override;

  // Device and viewport on a colour buffer (the display chain's back buffer), the device
  // drawing as the options say.
  bool Create(const rm::RenderTarget& target, rm::D3DCOLORMODEL colorModel,
              const rm::RenderOptions& options);
  // Clear, render the attached scene, update the device.
  void Render();
  // Attaches a scene (detaching the previous one) and moves the camera to its settings.
  void SetScene(C3dScene* scene);

  // The device pixel a point of the table shows at, through the render's own projection (the
  // pixel's top-left corner holds the point); false without a viewport.
  bool ProjectToScreen(const C3dTriple& point, int& x, int& y);

  // What the attached scene asks of the stage.
  void ApplySceneBackground(C3dScene* scene) override;
  void SetCameraPosition(const C3dTriple& position) override;
  void SetCameraOrientation(const C3dTriple& direction, const C3dTriple& up) override;

  C3dDevice device;
  C3dViewport viewport;
  C3dCamera camera;
  C3dScene* scene = nullptr;
  rm::D3DRMRENDERQUALITY quality = rm::D3DRMRENDER_GOURAUD;
};
