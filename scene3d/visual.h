#pragma once
// Something the 3D layer can show: a named object that may carry an engine visual.
#include <string>

#include "platform/rm/visual.h"
#include "scene3d/object.h"

class C3dVisual : public C3dObject {
  DECLARE_DYNAMIC(C3dVisual)

 public:
  C3dVisual() = default;
  C3dVisual(const C3dVisual&) = delete;
  C3dVisual& operator=(const C3dVisual&) = delete;

  // The engine visual this object shows; only shapes have one.
  virtual rm::Visual* GetVisual() const { return nullptr; }

  // Derived classes rename themselves as they are made and built.
  std::string name = "3D Visual";
};
