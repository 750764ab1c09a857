#pragma once
// Positions, directions and up vectors: three floats that convert to and from the engine's
// D3DVECTOR. Not laid out like it: the virtual destructor puts a table pointer first.
#include "platform/rm/types.h"

class C3dTriple {
 public:
  float x, y, z;

  // The default triple is (1, 1, 1), not the origin.
  C3dTriple() : x(1.0f), y(1.0f), z(1.0f) {}
  C3dTriple(double x, double y, double z)
      : x(static_cast<float>(x)), y(static_cast<float>(y)), z(static_cast<float>(z)) {}
  C3dTriple(const rm::D3DVECTOR& v) : x(v.x), y(v.y), z(v.z) {}  // NOLINT: mixes freely
  C3dTriple(const C3dTriple&) = default;
  C3dTriple& operator=(const C3dTriple&) = default;
  C3dTriple& operator=(const rm::D3DVECTOR& v);
  virtual ~C3dTriple() = default;

  operator rm::D3DVECTOR() const { return {x, y, z}; }  // NOLINT: mixes freely

  C3dTriple Negated() const { return C3dTriple(-x, -y, -z); }
  double Length() const;
  // Scales to length 1; false, and unchanged, for the zero triple.
  bool Normalize();
  // True when both normalized copies are equal component by component.
  bool SameDirection(const rm::D3DVECTOR& v) const;
  // Normalizes the receiver and returns the part of the y axis perpendicular to it, not
  // normalized; (1, 0, 0) when the receiver lies along the y axis.
  C3dTriple PerpendicularUp();
};

C3dTriple Cross(const C3dTriple& a, const C3dTriple& b);
