#pragma once
// Classes of the 3D layer that exist only as registered runtime classes: images, textures and
// texture wraps are not used by the game.
#include "scene3d/object.h"
#include "scene3d/visual.h"

class C3dImage : public C3dVisual {
  DECLARE_DYNAMIC(C3dImage)
};

class C3dTexture : public C3dVisual {
  DECLARE_DYNAMIC(C3dTexture)
};

class C3dWrap : public C3dObject {
  DECLARE_DYNAMIC(C3dWrap)
};

class C3dChromeWrap : public C3dWrap {
  DECLARE_DYNAMIC(C3dChromeWrap)
};
