/*
 * Provides vector arithmetic on float components, with lengths computed in double.
 */
#include "scene3d/triple.h"

#include <cmath>

C3dTriple& C3dTriple::operator=(const rm::D3DVECTOR& v) {
  x = v.x;
  y = v.y;
  z = v.z;
  return *this;
}

double C3dTriple::Length() const {
  double dx = x, dy = y, dz = z;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

bool C3dTriple::Normalize() {
  double length = Length();
  // A zero vector has no direction and is left unchanged.
  if (length == 0.0) return false;
  x = static_cast<float>(x / length);
  y = static_cast<float>(y / length);
  z = static_cast<float>(z / length);
  return true;
}

bool C3dTriple::SameDirection(const rm::D3DVECTOR& v) const {
  // Compares unit copies exactly, with no tolerance.
  C3dTriple a(*this);
  C3dTriple b(v);
  a.Normalize();
  b.Normalize();
  return a.x == b.x && a.y == b.y && a.z == b.z;
}

C3dTriple C3dTriple::PerpendicularUp() {
  Normalize();
  const C3dTriple up(0.0, 1.0, 0.0);
  // Along the y axis the cross product would vanish, so x serves instead.
  if (SameDirection(up) || SameDirection(up.Negated())) return C3dTriple(1.0, 0.0, 0.0);
  // The result is not rescaled: (0, 0.6, 0.8) gives about (0, 0.64, -0.48).
  return Cross(Cross(*this, up), *this);
}

C3dTriple Cross(const C3dTriple& a, const C3dTriple& b) {
  return C3dTriple(a.y * b.z - b.y * a.z, a.z * b.x - a.x * b.z, a.x * b.y - b.x * a.y);
}
