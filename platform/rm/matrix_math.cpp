/*
 * Lengths, products, inverses and rotations for 4x4 matrices that act on row vectors, with the
 * translation in row 3. Normalize and AffineInverse return false for input they can't handle and
 * leave the caller's value as it was, so a caller must check the result before using it.
 */
#include "platform/rm/matrix_math.h"

#include <cmath>

namespace rm {

float Length(D3DVECTOR v) {
  return std::sqrt(Dot(v, v));
}

bool Normalize(D3DVECTOR* v) {
  const float length = Length(*v);
  // Written as a negated comparison so that NaN is refused along with zero. The finite test
  // catches overflow: a component of 1e20 squares past the float range and the length becomes
  // infinite.
  if (!(length > 0) || !std::isfinite(length)) return false;
  *v = *v * (1.0f / length);
  return true;
}

D3DRMMATRIX4D Multiply(const D3DRMMATRIX4D& a, const D3DRMMATRIX4D& b) {
  D3DRMMATRIX4D r;
  // With row vectors the product applies a first and b second.
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j)
      r[i][j] = a[i][0] * b[0][j] + a[i][1] * b[1][j] + a[i][2] * b[2][j] + a[i][3] * b[3][j];
  return r;
}

bool IsAffine(const D3DRMMATRIX4D& m) {
  return m[0][3] == 0 && m[1][3] == 0 && m[2][3] == 0 && m[3][3] == 1;
}

bool AffineInverse(const D3DRMMATRIX4D& m, D3DRMMATRIX4D* out) {
  double a[3][3];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) a[i][j] = m[i][j];
  // Cofactors of row 0. They give the determinant here and, divided by it, the first column of the
  // inverse.
  const double c00 = a[1][1] * a[2][2] - a[1][2] * a[2][1];
  const double c01 = a[1][2] * a[2][0] - a[1][0] * a[2][2];
  const double c02 = a[1][0] * a[2][1] - a[1][1] * a[2][0];
  const double det = a[0][0] * c00 + a[0][1] * c01 + a[0][2] * c02;
  if (!(std::abs(det) > 1e-30) || !std::isfinite(det)) return false;
  const double k = 1.0 / det;
  double inv[3][3] = {{c00 * k, (a[0][2] * a[2][1] - a[0][1] * a[2][2]) * k,
                       (a[0][1] * a[1][2] - a[0][2] * a[1][1]) * k},
                      {c01 * k, (a[0][0] * a[2][2] - a[0][2] * a[2][0]) * k,
                       (a[0][2] * a[1][0] - a[0][0] * a[1][2]) * k},
                      {c02 * k, (a[0][1] * a[2][0] - a[0][0] * a[2][1]) * k,
                       (a[0][0] * a[1][1] - a[0][1] * a[1][0]) * k}};
  // The result is built apart from m, so out may point to m itself.
  D3DRMMATRIX4D r = IDENTITY_MATRIX;
  for (int j = 0; j < 3; ++j) {
    double t = 0;
    for (int i = 0; i < 3; ++i) {
      r[i][j] = static_cast<float>(inv[i][j]);
      // Row 3 becomes the negated translation times the inverted 3x3. For a scale of 2 with
      // translation x = 4, it holds -4 * 0.5 = -2.
      t -= m[3][i] * inv[i][j];
    }
    r[3][j] = static_cast<float>(t);
  }
  *out = r;
  return true;
}

bool IsRigid(const D3DRMMATRIX4D& m, float tolerance) {
  for (int i = 0; i < 3; ++i)
    for (int j = i; j < 3; ++j) {
      // Dot is symmetric, so j starts at i. The diagonal compares squared lengths: a tolerance of
      // 0.01 admits axis lengths of about 0.995 to 1.005.
      const float expected = i == j ? 1.0f : 0.0f;
      if (std::abs(Dot(Row(m, i), Row(m, j)) - expected) > tolerance) return false;
    }
  return true;
}

D3DRMMATRIX4D AxisRotation(D3DVECTOR u, float angle) {
  const float c = std::cos(angle), s = std::sin(angle), t = 1 - c;
  D3DRMMATRIX4D r = IDENTITY_MATRIX;
  // Each row is the image of one axis. For u = (0, 0, 1) and a quarter turn, row 0 is (0, 1, 0): x
  // goes to y.
  r[0][0] = c + t * u.x * u.x;
  r[0][1] = t * u.x * u.y + s * u.z;
  r[0][2] = t * u.x * u.z - s * u.y;
  r[1][0] = t * u.x * u.y - s * u.z;
  r[1][1] = c + t * u.y * u.y;
  r[1][2] = t * u.y * u.z + s * u.x;
  r[2][0] = t * u.x * u.z + s * u.y;
  r[2][1] = t * u.y * u.z - s * u.x;
  r[2][2] = c + t * u.z * u.z;
  return r;
}

}  // namespace rm
