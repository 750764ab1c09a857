#pragma once
// What a scene asks of the stage that shows it. The stage lives in the display layer and is
// written against this interface: it sets the scene's `stage` field to itself when it starts
// showing the scene and back to null when it stops, and the scene calls these while it is
// shown so that its background and camera changes take effect at once.
#include "scene3d/triple.h"

class C3dScene;

class C3dSceneViewer {
 public:
  // Sets the viewer's background from the scene (black for null).
  virtual void ApplySceneBackground(C3dScene* scene) = 0;
  // Places and orients the viewer's camera, relative to the viewer's own frame.
  virtual void SetCameraPosition(const C3dTriple& position) = 0;
  virtual void SetCameraOrientation(const C3dTriple& direction, const C3dTriple& up) = 0;

 protected:
  ~C3dSceneViewer() = default;
};
