#pragma once
// Lights: frames that carry one engine light each. Ambient lights light every face; a
// directional light shines along its frame's z axis, aimed with SetDirection.
#include "platform/rm/light.h"
#include "scene3d/frame.h"

class C3dLight : public C3dFrame {
  DECLARE_DYNAMIC(C3dLight)

 public:
  C3dLight() = default;

  // A root frame carrying a new light of the type (0 ambient, 3 directional) and colour,
  // channels 0 to 1; a scene takes it later with AddChild or AddLight.
  bool Create(int type, double red, double green, double blue);
  bool SetColor(double red, double green, double blue);

  // The wrapper holds one reference.
  rm::Ref<rm::Light> light;
};

class C3dAmbLight : public C3dLight {
  DECLARE_DYNAMIC(C3dAmbLight)

 public:
  bool Create(double red, double green, double blue);
};

class C3dDirLight : public C3dLight {
  DECLARE_DYNAMIC(C3dDirLight)

 public:
  bool Create(double red, double green, double blue);
};

// Kinds the engine does not light with; kept so the class tree is complete.
class C3dParPtLight : public C3dLight {
  DECLARE_DYNAMIC(C3dParPtLight)
};

class C3dPtLight : public C3dLight {
  DECLARE_DYNAMIC(C3dPtLight)
};

class C3dSpotLight : public C3dLight {
  DECLARE_DYNAMIC(C3dSpotLight)
};
