/*
 * Checks the float vector's arithmetic, mostly through tables of cases with worked results.
 * Normalize and PerpendicularUp change the vector they are called on, while SameDirection must
 * not, so the tests check the operand afterwards as well as the result.
 */
#include "scene3d/triple.h"

#include <gtest/gtest.h>

namespace {

void ExpectTriple(const C3dTriple& t, float x, float y, float z) {
  EXPECT_FLOAT_EQ(t.x, x);
  EXPECT_FLOAT_EQ(t.y, y);
  EXPECT_FLOAT_EQ(t.z, z);
}

TEST(C3dTriple, DefaultIsOneOneOneAndLaysOutLikeAVector) {
  C3dTriple t;
  EXPECT_EQ(t.x, 1.0f);
  EXPECT_EQ(t.y, 1.0f);
  EXPECT_EQ(t.z, 1.0f);
  rm::D3DVECTOR v = C3dTriple(0.1, 0.2, 0.3);
  EXPECT_EQ(v.y, 0.2f);  // doubles are rounded to float
  C3dTriple back;
  back = v;
  EXPECT_EQ(back.z, 0.3f);
}

TEST(C3dTriple, Normalize) {
  // A zero vector has no direction: Normalize reports false and leaves it at zero instead of
  // dividing by its length.
  C3dTriple zero(0, 0, 0);
  EXPECT_FALSE(zero.Normalize());
  ExpectTriple(zero, 0, 0, 0);
  C3dTriple t(3, 0, 4);
  EXPECT_TRUE(t.Normalize());
  ExpectTriple(t, 0.6f, 0, 0.8f);
  EXPECT_DOUBLE_EQ(C3dTriple(3, 0, 4).Length(), 5.0);
}

TEST(C3dTriple, SameDirection) {
  struct Case {
    C3dTriple a, b;
    bool same;
  };
  // Length is ignored, two zero vectors count as the same, and a difference of 0.001 in one
  // component is already too much.
  const Case cases[] = {{{0, 2, 0}, {0, 1, 0}, true},
                        {{0, 1, 0}, {0, -1, 0}, false},
                        {{0, 0, 0}, {0, 0, 0}, true},
                        {{1, 1, 0}, {2, 2, 0}, true},
                        {{1, 1, 0}, {1, 1, 0.001}, false}};
  for (const Case& c : cases) {
    C3dTriple a = c.a;
    EXPECT_EQ(a.SameDirection(c.b), c.same);
    EXPECT_EQ(a.x, c.a.x);  // neither changes
  }
}

TEST(C3dTriple, PerpendicularUp) {
  struct Case {
    C3dTriple direction, up, normalized;
  };
  // The up vector is the y axis less its part along the normalized direction, and it is not itself
  // scaled to length 1: for (0, 0.5, 1) that is (0, 1 - 0.2, -0.4). A vertical direction leaves
  // nothing of y, so the x axis stands in.
  const Case cases[] = {
      {{0, 0, 1}, {0, 1, 0}, {0, 0, 1}},
      {{1, 0, 0}, {0, 1, 0}, {1, 0, 0}},
      {{0, 3, 0}, {1, 0, 0}, {0, 1, 0}},
      {{0, -1, 0}, {1, 0, 0}, {0, -1, 0}},
      {{0, 0.5, 1}, {0, 0.8, -0.4}, {0, 0.4472136, 0.8944272}},
  };
  for (const Case& c : cases) {
    C3dTriple d = c.direction;
    C3dTriple up = d.PerpendicularUp();
    ExpectTriple(up, c.up.x, c.up.y, c.up.z);
    ExpectTriple(d, c.normalized.x, c.normalized.y, c.normalized.z);
  }
}

TEST(C3dTriple, CrossAndNegated) {
  ExpectTriple(Cross(C3dTriple(1, 0, 0), C3dTriple(0, 1, 0)), 0, 0, 1);
  ExpectTriple(Cross(C3dTriple(0, 1, 0), C3dTriple(1, 0, 0)), 0, 0, -1);
  ExpectTriple(C3dTriple(1, -2, 3).Negated(), -1, 2, -3);
}

}  // namespace
