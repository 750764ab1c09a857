/*
 * Checks C3dMatrix, a 4 by 4 matrix of doubles that multiplies row vectors from the right, with
 * the translation in row 3. Expected values are worked by hand or found by a second route, such as
 * two quarter turns against one half turn. Angles are given to Rotate in degrees, and each call
 * adds its turn after those already in the matrix.
 */
#include "scene3d/matrix.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

void ExpectNear(const C3dMatrix& a, const C3dMatrix& b, double tolerance) {
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) EXPECT_NEAR(a.m[r][c], b.m[r][c], tolerance) << r << "," << c;
  }
}

// A row vector times the matrix.
void Apply(const C3dMatrix& m, double in[3], double out[3]) {
  // The point's fourth part is taken as 1, so row 3 is added in full, and the fourth result is
  // dropped.
  for (int c = 0; c < 3; ++c) {
    out[c] = in[0] * m.m[0][c] + in[1] * m.m[1][c] + in[2] * m.m[2][c] + m.m[3][c];
  }
}

TEST(C3dMatrix, DefaultIsIdentityAndElementsAreInRowOrder) {
  ExpectNear(C3dMatrix(), C3dMatrix(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1), 0);
  C3dMatrix m(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16);
  EXPECT_EQ(m.m[0][3], 4);
  EXPECT_EQ(m.m[3][0], 13);
  C3dMatrix copy;
  copy = m;
  EXPECT_EQ(copy.m[2][1], 10);
}

TEST(C3dMatrix, ProductIsRowTimesColumn) {
  C3dMatrix a(1, 2, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 3, 0, 0, 1);
  C3dMatrix b(0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 1);
  C3dMatrix r = a * b;
  // Row 0 of a is (1, 2, 0, 0), so row 0 of the product is b's row 0 plus twice its row 1: (2, 1,
  // 0, 0). With the factors exchanged it would be (0, 1, 0, 0), so the order is tested too.
  ExpectNear(r, C3dMatrix(2, 1, 0, 0, 1, 0, 0, 0, 0, 0, 2, 0, 0, 3, 0, 1), 0);
  a *= b;
  ExpectNear(a, r, 0);
}

TEST(C3dMatrix, RotateHalfTurnAboutY) {
  C3dMatrix m;
  m.Rotate(0, 180, 0);
  // The tuned degree constant leaves a tiny sine.
  const double s = std::sin(180 * 0.01745329251994);
  EXPECT_GT(s, 5e-13);
  EXPECT_LT(s, 7e-13);
  // The tolerance is far below s, about 6e-13, so the tiny sines must really be there, with these
  // signs.
  ExpectNear(m, C3dMatrix(-1, 0, -s, 0, 0, 1, 0, 0, s, 0, -1, 0, 0, 0, 0, 1), 1e-15);
  double p[3] = {1, 2, 3}, q[3];
  Apply(m, p, q);
  // Looser than above, because z = 3 multiplies the leftover sine to about 2e-12.
  EXPECT_NEAR(q[0], -1, 1e-11);
  EXPECT_NEAR(q[1], 2, 1e-12);
  EXPECT_NEAR(q[2], -3, 1e-11);
}

TEST(C3dMatrix, RotateAppliesXThenYThenZAndAccumulates) {
  C3dMatrix rx;
  rx.Rotate(90, 0, 0);
  double y[3] = {0, 1, 0}, out[3];
  Apply(rx, y, out);  // Rx carries the y axis to (0, cos a, sin a)
  EXPECT_NEAR(out[2], 1, 1e-12);

  C3dMatrix combined;
  combined.Rotate(90, 90, 0);
  C3dMatrix stepwise;
  stepwise.Rotate(90, 0, 0);
  // A separate call for y must equal the single call with both angles, which fixes x before y.
  stepwise.Rotate(0, 90, 0);
  ExpectNear(combined, stepwise, 1e-12);

  C3dMatrix twice;
  twice.Rotate(0, 90, 0);
  twice.Rotate(0, 90, 0);
  C3dMatrix once;
  once.Rotate(0, 180, 0);
  ExpectNear(twice, once, 1e-12);

  // A quarter turn about z brings the +y half of a domino to -x.
  C3dMatrix rz;
  rz.Rotate(0, 0, 90);
  Apply(rz, y, out);
  EXPECT_NEAR(out[0], -1, 1e-12);
}

TEST(C3dMatrix, ToD3DMatrixRoundsEveryElement) {
  C3dMatrix m(0.1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 1.0 / 3, 1);
  rm::D3DRMMATRIX4D f = m.ToD3DMatrix();
  // 0.1 has no exact binary form, so equality holds only if the double is rounded to the nearest
  // float.
  EXPECT_EQ(f[0][0], 0.1f);
  EXPECT_EQ(f[3][2], static_cast<float>(1.0 / 3));
  EXPECT_EQ(f[1][1], 1.0f);
}

}  // namespace
