// The rasterizer on raw screen triangles: fill rule, culling, depth, colours and clipping.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/rm/raster/triangle_raster.h"

namespace {

using rm::ScreenVertex;

// A 64x64 target of its own for each test. Depth holds 1/z, so the initial 0 is farther than
// anything drawn and larger values are nearer. Coverage keeps counting over successive Draw calls,
// which is how a pixel hit by two triangles shows up as 2.
struct Canvas {
  static constexpr int SIZE = 64;
  std::vector<std::uint32_t> color = std::vector<std::uint32_t>(SIZE * SIZE, 0);
  std::vector<float> depth = std::vector<float>(SIZE * SIZE, 0.0f);
  std::vector<std::uint8_t> coverage = std::vector<std::uint8_t>(SIZE * SIZE, 0);
  rm::PixelRect clip{0, 0, SIZE, SIZE};

  // Built anew for each Draw, so a test may change clip after making the canvas.
  rm::RasterTarget Target() { return {color.data(), SIZE, depth.data(), SIZE, clip, clip}; }
  void Draw(ScreenVertex a, ScreenVertex b, ScreenVertex c) {
    rm::DrawTriangleCounting(a, b, c, Target(), coverage.data());
  }
  int Covered(int x, int y) const { return coverage[y * SIZE + x]; }
  int CoveredCount() const {
    int n = 0;
    for (std::uint8_t c : coverage) n += c;
    return n;
  }
};

ScreenVertex At(float x, float y, float invZ = 0.5f, float grey = 200) {
  return {x, y, invZ, grey, grey, grey};
}

// A pixel centre strictly inside the convex polygon (corners clockwise on screen), with the
// corners where the rasterizer puts them: on the 1/16 pixel grid.
bool Inside(const std::vector<ScreenVertex>& polygon, float px, float py) {
  // The same rounding matters near an edge: 3.3 becomes 53/16 = 3.3125, which can move a centre to
  // the other side.
  auto snap = [](float v) { return std::round(v * 16) / 16; };
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const ScreenVertex& a = polygon[i];
    const ScreenVertex& b = polygon[(i + 1) % polygon.size()];
    const double ax = snap(a.x), ay = snap(a.y), bx = snap(b.x), by = snap(b.y);
    // With y growing downwards, a clockwise edge has the inside on its positive side: from (4,4)
    // to (40,4), the point (10,10) gives 36 * 6 = 216. Zero means on the edge, which counts as
    // outside, so the tests leave such centres to the fill rule.
    if ((bx - ax) * (py - ay) - (by - ay) * (px - ax) <= 0) return false;
  }
  return true;
}

// Quads drawn as two triangles sharing a diagonal, corners clockwise on screen.
struct QuadCase {
  const char* name;
  ScreenVertex corners[4];
};

class SharedEdgeTest : public ::testing::TestWithParam<QuadCase> {};

TEST_P(SharedEdgeTest, QuadHasNoGapAndNoDoubleHitOnItsDiagonal) {
  const ScreenVertex* q = GetParam().corners;
  Canvas canvas;
  canvas.Draw(q[0], q[1], q[2]);
  // The diagonal runs from q[2] to q[0] in the first triangle and from q[0] to q[2] here, so a
  // centre on it must be claimed by just one of the two directions.
  canvas.Draw(q[0], q[2], q[3]);
  const std::vector<ScreenVertex> polygon(q, q + 4);
  for (int y = 0; y < Canvas::SIZE; ++y)
    for (int x = 0; x < Canvas::SIZE; ++x) {
      // Holds for the whole canvas, border pixels included; only strictly inside centres must also
      // be hit.
      ASSERT_LE(canvas.Covered(x, y), 1) << x << "," << y;
      if (Inside(polygon, x + 0.5f, y + 0.5f)) {
        ASSERT_EQ(canvas.Covered(x, y), 1) << x << "," << y;
      }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Quads, SharedEdgeTest,
    ::testing::Values(
        QuadCase{"OnPixelCorners", {At(4, 4), At(40, 4), At(40, 30), At(4, 30)}},
        QuadCase{"CentresOnEveryEdge",
                 {At(4.5f, 4.5f), At(40.5f, 4.5f), At(40.5f, 30.5f), At(4.5f, 30.5f)}},
        QuadCase{"Subpixel", {At(3.3f, 5.1f), At(41.7f, 2.9f), At(44.2f, 33.6f), At(1.1f, 29.4f)}},
        QuadCase{"Turned", {At(32, 2), At(61, 31), At(32, 60), At(3, 31)}},
        QuadCase{"Sliver", {At(2, 10), At(62, 11), At(62, 11.3f), At(2, 10.2f)}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RasterTest, FanOfManyThinTrianglesCoversEachPixelOnce) {
  Canvas canvas;
  const int n = 37;
  const float cx = 31.3f, cy = 30.8f, r = 27.6f;
  std::vector<ScreenVertex> rim;
  for (int i = 0; i < n; ++i) {
    // Clockwise on screen: angle grows with y downwards.
    const float a = 2 * 3.14159265f * static_cast<float>(i) / n;
    rim.push_back(At(cx + r * std::cos(a), cy + r * std::sin(a)));
  }
  // The modulo joins the last rim point to the first, closing the fan.
  for (int i = 0; i < n; ++i) canvas.Draw(At(cx, cy), rim[i], rim[(i + 1) % n]);
  int covered = 0;
  for (int y = 0; y < Canvas::SIZE; ++y)
    for (int x = 0; x < Canvas::SIZE; ++x) {
      ASSERT_LE(canvas.Covered(x, y), 1) << x << "," << y;
      if (Inside(rim, x + 0.5f, y + 0.5f)) {
        ASSERT_EQ(canvas.Covered(x, y), 1) << x << "," << y;
      }
      covered += canvas.Covered(x, y);
    }
  // The polygon's area is about 2380 pixels, so this fails if the loop above passed over a mostly
  // empty canvas.
  EXPECT_GT(covered, 2000);
}

TEST(RasterTest, TopAndLeftEdgesOwnThePixelCentresOnThem) {
  Canvas canvas;
  // Centres at x = 4.5 ... 8.5 and y = 4.5 ... 8.5 lie on the square's sides.
  canvas.Draw(At(4.5f, 4.5f), At(8.5f, 4.5f), At(8.5f, 8.5f));
  canvas.Draw(At(4.5f, 4.5f), At(8.5f, 8.5f), At(4.5f, 8.5f));
  // The square touches 5 x 5 centres; the right column and bottom row are not drawn, which leaves
  // 4 x 4.
  EXPECT_EQ(canvas.CoveredCount(), 16);
  EXPECT_EQ(canvas.Covered(4, 4), 1);
  EXPECT_EQ(canvas.Covered(7, 7), 1);
  EXPECT_EQ(canvas.Covered(8, 4), 0);
  EXPECT_EQ(canvas.Covered(4, 8), 0);
}

TEST(RasterTest, CounterClockwiseTriangleIsCulled) {
  Canvas canvas;
  canvas.Draw(At(4, 4), At(4, 40), At(40, 4));
  EXPECT_EQ(canvas.CoveredCount(), 0);
  // The same corners with the last two swapped. The triangle's area is 36 * 36 / 2 = 648 pixels,
  // and the count was still zero before this draw.
  canvas.Draw(At(4, 4), At(40, 4), At(4, 40));
  EXPECT_GT(canvas.CoveredCount(), 500);
}

TEST(RasterTest, NearerSurfaceWinsWhateverTheOrder) {
  for (bool nearFirst : {true, false}) {
    Canvas canvas;
    auto drawSquare = [&](float invZ, float grey) {
      canvas.Draw(At(2, 2, invZ, grey), At(60, 2, invZ, grey), At(60, 60, invZ, grey));
      canvas.Draw(At(2, 2, invZ, grey), At(60, 60, invZ, grey), At(2, 60, invZ, grey));
    };
    // At distance 40 a pip's front is 0.065 nearer than the face it sits on.
    const float face = 1 / 40.0f, pip = 1 / (40.0f - 0.065f);
    drawSquare(nearFirst ? pip : face, nearFirst ? 255 : 100);
    drawSquare(nearFirst ? face : pip, nearFirst ? 100 : 255);
    // White is the pip's grey of 255; the face would leave 0x646464.
    EXPECT_EQ(canvas.color[30 * Canvas::SIZE + 30], 0xFFFFFFu) << nearFirst;
    EXPECT_FLOAT_EQ(canvas.depth[30 * Canvas::SIZE + 30], pip);
  }
}

TEST(RasterTest, ColoursAndDepthAreLinearOnScreen) {
  Canvas canvas;
  canvas.Draw({0, 0, 1.0f, 0, 0, 0}, {64, 0, 0.5f, 255, 0, 0}, {0, 64, 0.25f, 0, 255, 0});
  // At the centre of pixel (16, 16): weights 1/2 corner a, 1/4 b, 1/4 c (minus an eighth of a
  // pixel's worth).
  const std::uint32_t p = canvas.color[16 * Canvas::SIZE + 16];
  // The weights come to about 0.258, 0.258 and 0.484, so red and green are near 65.7 and depth
  // near 0.678. The tolerance of 1 on colours allows for rounding or truncating.
  const float wb = 16.5f / 64, wc = 16.5f / 64, wa = 1 - wb - wc;
  EXPECT_NEAR(static_cast<float>(p >> 16 & 0xFF), 255 * wb, 1.0f);
  EXPECT_NEAR(static_cast<float>(p >> 8 & 0xFF), 255 * wc, 1.0f);
  EXPECT_EQ(p & 0xFF, 0u);
  EXPECT_NEAR(canvas.depth[16 * Canvas::SIZE + 16], wa * 1.0f + wb * 0.5f + wc * 0.25f, 1e-5f);
}

TEST(RasterTest, ClipRectangleBoundsEveryWrite) {
  Canvas canvas;
  // Right and bottom are exclusive: columns 10 to 49 and rows 12 to 39, hence 40 * 28 below.
  canvas.clip = {10, 12, 50, 40};
  // Covers the whole canvas, so only the clip rectangle limits what is drawn.
  canvas.Draw(At(-16000, -16000), At(16000, -16000), At(0, 16000));
  int covered = 0;
  for (int y = 0; y < Canvas::SIZE; ++y)
    for (int x = 0; x < Canvas::SIZE; ++x) {
      const bool inClip = x >= 10 && x < 50 && y >= 12 && y < 40;
      EXPECT_EQ(canvas.Covered(x, y), inClip ? 1 : 0) << x << "," << y;
      covered += canvas.Covered(x, y);
    }
  EXPECT_EQ(covered, 40 * 28);
}

TEST(RasterTest, TriangleBetweenPixelCentresDrawsNothing) {
  Canvas canvas;
  // Snapped, the corners lie between 10.625 and 11.375, missing the centres at 10.5 and 11.5.
  canvas.Draw(At(10.6f, 10.6f), At(11.4f, 10.6f), At(11.4f, 11.4f));
  EXPECT_EQ(canvas.CoveredCount(), 0);
}

}  // namespace
