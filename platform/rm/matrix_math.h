#pragma once
// Vector and 4x4 matrix arithmetic of the engine: row vectors, affine transforms.
#include "platform/rm/types.h"

namespace rm {

constexpr D3DRMMATRIX4D IDENTITY_MATRIX{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};

inline D3DVECTOR operator+(D3DVECTOR a, D3DVECTOR b) {
  return {a.x + b.x, a.y + b.y, a.z + b.z};
}
inline D3DVECTOR operator-(D3DVECTOR a, D3DVECTOR b) {
  return {a.x - b.x, a.y - b.y, a.z - b.z};
}
inline D3DVECTOR operator*(D3DVECTOR a, float s) {
  return {a.x * s, a.y * s, a.z * s};
}
inline float Dot(D3DVECTOR a, D3DVECTOR b) {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline D3DVECTOR Cross(D3DVECTOR a, D3DVECTOR b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
float Length(D3DVECTOR v);
// Scales v to unit length; false (v unchanged) for a zero vector.
bool Normalize(D3DVECTOR* v);

// Row r of the upper-left 3x3 (a frame's axis) and row 3 (its origin).
inline D3DVECTOR Row(const D3DRMMATRIX4D& m, int r) {
  return {m[r][0], m[r][1], m[r][2]};
}
inline void SetRow(D3DRMMATRIX4D* m, int r, D3DVECTOR v) {
  (*m)[r][0] = v.x;
  (*m)[r][1] = v.y;
  (*m)[r][2] = v.z;
}

D3DRMMATRIX4D Multiply(const D3DRMMATRIX4D& a, const D3DRMMATRIX4D& b);
// The last column is (0, 0, 0, 1).
bool IsAffine(const D3DRMMATRIX4D& m);
// The inverse of an affine matrix, worked in double precision; false when it is singular.
bool AffineInverse(const D3DRMMATRIX4D& m, D3DRMMATRIX4D* out);
// The upper-left 3x3 rows are orthonormal to within tolerance.
bool IsRigid(const D3DRMMATRIX4D& m, float tolerance);

inline D3DVECTOR TransformPoint(D3DVECTOR p, const D3DRMMATRIX4D& m) {
  return {p.x * m[0][0] + p.y * m[1][0] + p.z * m[2][0] + m[3][0],
          p.x * m[0][1] + p.y * m[1][1] + p.z * m[2][1] + m[3][1],
          p.x * m[0][2] + p.y * m[1][2] + p.z * m[2][2] + m[3][2]};
}
inline D3DVECTOR TransformDirection(D3DVECTOR d, const D3DRMMATRIX4D& m) {
  return {d.x * m[0][0] + d.y * m[1][0] + d.z * m[2][0],
          d.x * m[0][1] + d.y * m[1][1] + d.z * m[2][1],
          d.x * m[0][2] + d.y * m[1][2] + d.z * m[2][2]};
}

// A turn of angle radians about a unit axis, in the convention of the layer above: a turn
// about x by a carries the y axis to (0, cos a, sin a).
D3DRMMATRIX4D AxisRotation(D3DVECTOR unitAxis, float angle);

}  // namespace rm
