#pragma once
// The root frame of everything drawn: an ambient light, the frames in its keeping, and where the
// camera should stand and what background to show. The camera belongs to the stage showing the
// scene (see C3dSceneViewer); the scene only stores its placement.
#include "platform/rm/types.h"
#include "scene3d/frame.h"
#include "scene3d/light.h"
#include "scene3d/owning_list.h"
#include "scene3d/scene_viewer.h"
#include "scene3d/triple.h"

class C3dScene : public C3dFrame {
  DECLARE_DYNAMIC(C3dScene)

 public:
  C3dScene();
  // Deletes the frames in ownedFrames. The stage must have stopped showing the scene.
  ~C3dScene() override;

  // A root frame carrying an ambient light at half intensity.
  bool Create();
  bool AddLight(C3dLight* light);
  // Advances every continuing rotation in the scene by delta steps.
  void Move(double delta);
  void SetBackgroundColor(double red, double green, double blue);
  void SetCameraPosition(const C3dTriple& position);
  // Stores the direction as given and, as up, the part of the y axis perpendicular to it.
  void SetCameraDirection(const C3dTriple& direction);
  void SetCameraOrientation(const C3dTriple& direction, const C3dTriple& up);

  COwningList ownedFrames;
  rm::D3DCOLOR backgroundColor;
  // The stage showing the scene, or null; set and cleared by the stage.
  C3dSceneViewer* stage = nullptr;
  C3dTriple cameraPosition{0.0, 0.0, -10.0};
  C3dTriple cameraDirection{0.0, 0.0, 1.0};
  C3dTriple cameraUp{0.0, 1.0, 0.0};
  double fieldOfView = 0.5;
  C3dAmbLight ambientLight;
};
