#pragma once
// The one owner of the retained-mode engine object; every engine object of the 3D layer is made
// here. Its operations store the engine's result in lastResult and return true on success; with
// no engine object they fail and leave the out value null.
#include <cstdint>

#include "platform/rm/engine.h"
#include "scene3d/object.h"

class C3dFrame;

class C3dEngine : public C3dObject {
  DECLARE_DYNAMIC(C3dEngine)

 public:
  C3dEngine(const C3dEngine&) = delete;
  C3dEngine& operator=(const C3dEngine&) = delete;
  ~C3dEngine() override = default;

  // The single engine. It is made on first use, which is also forced during static
  // initialisation, so wrappers made by other static objects find it ready.
  static C3dEngine& Get();

  bool CreateFrame(rm::Frame* parent, rm::Frame** out);
  bool CreateMeshBuilder(rm::MeshBuilder** out);
  bool CreateLightRGB(rm::D3DRMLIGHTTYPE type, double red, double green, double blue,
                      rm::Light** out);
  // The display layer passes its device's engine device; a null camera gives a null frame.
  bool CreateViewport(rm::Device* device, C3dFrame* camera, std::uint32_t x, std::uint32_t y,
                      std::uint32_t width, std::uint32_t height, rm::Viewport** out);

  // Null when the engine object could not be made.
  rm::Ref<rm::Engine> rm;

 private:
  C3dEngine();
  // False, with the out value null, when there is no engine object to ask.
  template <class T>
  bool Refuse(T** out);
};
