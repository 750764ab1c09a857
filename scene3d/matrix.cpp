/*
 * Does the arithmetic of 4x4 transforms in double precision and narrows to float only when a
 * matrix is handed to the engine. Because points are row vectors, the left factor of a product
 * acts first. Rotate therefore adds its turns after whatever the matrix already does.
 */
#include "scene3d/matrix.h"

#include <cmath>

namespace {
// The conversion the game was tuned with; not the full-precision value of pi / 180.
constexpr double RADIANS_PER_DEGREE = 0.01745329251994;
}  // namespace

C3dMatrix::C3dMatrix() : C3dMatrix(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1) {}

C3dMatrix::C3dMatrix(double m00, double m01, double m02, double m03, double m10, double m11,
                     double m12, double m13, double m20, double m21, double m22, double m23,
                     double m30, double m31, double m32, double m33)
    : m{{m00, m01, m02, m03}, {m10, m11, m12, m13}, {m20, m21, m22, m23}, {m30, m31, m32, m33}} {}

// Copies the elements only; lastResult keeps the receiver's own value.
C3dMatrix& C3dMatrix::operator=(const C3dMatrix& other) {
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) m[r][c] = other.m[r][c];
  }
  return *this;
}

C3dMatrix operator*(const C3dMatrix& a, const C3dMatrix& b) {
  C3dMatrix r;
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) {
      double sum = 0.0;
      for (int k = 0; k < 4; ++k) sum += a.m[i][k] * b.m[k][j];
      r.m[i][j] = sum;
    }
  }
  return r;
}

C3dMatrix& C3dMatrix::operator*=(const C3dMatrix& b) {
  // The product is built in a separate matrix, so the receiver is not overwritten while it is
  // still being read, even for m *= m.
  return *this = *this * b;
}

void C3dMatrix::Rotate(double ax, double ay, double az) {
  double a = ax * RADIANS_PER_DEGREE, b = ay * RADIANS_PER_DEGREE, c = az * RADIANS_PER_DEGREE;
  double ca = std::cos(a), sa = std::sin(a);
  double cb = std::cos(b), sb = std::sin(b);
  double cc = std::cos(c), sc = std::sin(c);
  // Row i is where axis i goes: with ax = 90, row 1 becomes (0, 0, 1), so y turns to z.
  C3dMatrix rx(1, 0, 0, 0, 0, ca, sa, 0, 0, -sa, ca, 0, 0, 0, 0, 1);
  C3dMatrix ry(cb, 0, -sb, 0, 0, 1, 0, 0, sb, 0, cb, 0, 0, 0, 0, 1);
  C3dMatrix rz(cc, sc, 0, 0, -sc, cc, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1);
  *this *= (rx * ry) * rz;
}

rm::D3DRMMATRIX4D C3dMatrix::ToD3DMatrix() const {
  rm::D3DRMMATRIX4D out;
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) out.m[r][c] = static_cast<float>(m[r][c]);
  }
  return out;
}
