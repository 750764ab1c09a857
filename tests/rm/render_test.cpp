// Whole renders through a viewport on small targets, checked against the projection.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/rm/raster/triangle_setup.h"
#include "tests/rm/rm_testing.h"

namespace {

using rm::D3DVECTOR;
using rm::LightColor;
using rm::Ref;
using rm_testing::Lit;
using rm_testing::Stage;

constexpr std::uint32_t BACKGROUND = 0x102030;

void ExpectColorNear(std::uint32_t actual, std::uint32_t expected, const std::string& where) {
  for (int shift : {16, 8, 0})
    EXPECT_NEAR(static_cast<int>(actual >> shift & 0xFF),
                static_cast<int>(expected >> shift & 0xFF), 1)
        << where << " actual " << std::hex << actual << " expected " << expected;
}

// The pixels whose centres lie inside the rectangle [x0, x1] x [y0, y1] (camera space, at
// distance z) when projected with scale pixels per unit at distance 1 on a 64x64 viewport.
struct Footprint {
  float left, right, top, bottom;
  Footprint(float x0, float x1, float y0, float y1, float z, float scale)
      : left(32 + scale * x0 / z),
        right(32 + scale * x1 / z),
        top(32 - scale * y1 / z),
        bottom(32 - scale * y0 / z) {}
  bool Contains(int x, int y) const {
    return x + 0.5f > left && x + 0.5f < right && y + 0.5f > top && y + 0.5f < bottom;
  }
};

TEST(RenderTest, LitBoxCoversExactlyItsProjectedRectangle) {
  Stage stage;
  const LightColor color{1, 0.5f, 0.25f};
  auto box = rm_testing::MakeBox(stage.engine.Get(), {1, 0.75f, 1}, color);
  rm_testing::AddShape(stage.engine.Get(), stage.scene.Get(), box.Get(), {0.5f, -0.25f, 10});
  stage.scene->SetSceneBackground(0xFFFF0000);  // only the camera's root frame counts
  stage.Draw();
  // The front face, z = 9, of a field of 0.5 on 64 pixels: 64 pixels per unit at distance 1.
  const Footprint face(-0.5f, 1.5f, -1.0f, 0.5f, 9, 64);
  const std::uint32_t lit = Lit(color, Stage::AMBIENT + Stage::DIRECTIONAL);
  int inside = 0;
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      const std::string where = std::to_string(x) + "," + std::to_string(y);
      if (face.Contains(x, y)) {
        ExpectColorNear(stage.Pixel(x, y), lit, where);
        ++inside;
      } else {
        EXPECT_EQ(stage.Pixel(x, y), BACKGROUND) << where;
      }
    }
  EXPECT_EQ(inside, 15 * 11);  // columns 28 to 42, rows 28 to 38
}

// The snapped footprint's share of a pixel's four anti-aliasing samples.
int SamplesInside(const Footprint& f, int x, int y) {
  auto snap = [](float v) { return std::round(v * 16) / 16; };
  int inside = 0;
  for (const auto& offset : rm::SAMPLE_OFFSET) {
    const float sx = x + 0.5f + offset[0] / 16.0f, sy = y + 0.5f + offset[1] / 16.0f;
    inside += sx > snap(f.left) && sx < snap(f.right) && sy > snap(f.top) && sy < snap(f.bottom);
  }
  return inside;
}

std::vector<float> Depth(Stage& stage) {
  const rm::PixelBuffers b = stage.device->GetPixelBuffers();
  return {b.depth, b.depth + std::size_t{b.width} * b.height};
}

TEST(AntialiasTest, EdgePixelsTakeTheirSampleShareAndInteriorsAndDepthStayExact) {
  Stage aliased, smooth;
  ASSERT_EQ(smooth.device->SetRenderOptions({true, 1}), S_OK);
  for (Stage* stage : {&aliased, &smooth}) {
    // Edges chosen to fall between the sample positions.
    auto box = rm_testing::MakeBox(stage->engine.Get(), {1.3f, 0.8f, 1}, {0.25f, 1, 0.5f});
    rm_testing::AddShape(stage->engine.Get(), stage->scene.Get(), box.Get(), {0, 0, 10});
    stage->Draw();
  }
  const Footprint face(-1.3f, 1.3f, -0.8f, 0.8f, 9, 64);
  const std::uint32_t inner = aliased.Pixel(32, 32);
  int blended = 0;
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      // Each pixel shows the face by the share of its samples inside, the background for the
      // rest: inside and outside the edge, the face's diagonal included.
      const int share = SamplesInside(face, x, y);
      std::uint32_t expected = 0;
      for (int shift : {16, 8, 0})
        expected |=
            (((inner >> shift & 0xFF) * share + (BACKGROUND >> shift & 0xFF) * (4 - share) + 2) / 4)
            << shift;
      EXPECT_EQ(smooth.Pixel(x, y), expected) << x << "," << y << " share " << share;
      blended += share > 0 && share < 4;
    }
  EXPECT_GE(blended, 4 * 11);  // at least two columns down each side of the face's 11 rows
  // Covered centres keep their depth; a blended pixel holds its blend's depth negated.
  const std::vector<float> smoothDepth = Depth(smooth), aliasedDepth = Depth(aliased);
  for (std::size_t i = 0; i < smoothDepth.size(); ++i)
    if (aliasedDepth[i] > 0)
      ASSERT_EQ(smoothDepth[i], aliasedDepth[i]) << i;
    else
      ASSERT_LE(smoothDepth[i], 0) << i;
}

TEST(AntialiasTest, SmoothMeshBlendsOnlyAroundItsSilhouette) {
  Stage aliased, smooth;
  ASSERT_EQ(smooth.device->SetRenderOptions({true, 1}), S_OK);
  for (Stage* stage : {&aliased, &smooth}) {
    auto ball = rm_testing::MakeSphere(stage->engine.Get(), 1.5f, 16, {1, 0.75f, 0.5f});
    rm_testing::AddShape(stage->engine.Get(), stage->scene.Get(), ball.Get(), {0.2f, 0.1f, 8});
    stage->Draw();
  }
  // Inside: covered with all four neighbours covered, in the aliased picture.
  auto covered = [&](int x, int y) { return aliased.Pixel(x, y) != BACKGROUND; };
  int blended = 0;
  for (int y = 1; y < 63; ++y)
    for (int x = 1; x < 63; ++x) {
      if (covered(x, y) && covered(x - 1, y) && covered(x + 1, y) && covered(x, y - 1) &&
          covered(x, y + 1))
        EXPECT_EQ(smooth.Pixel(x, y), aliased.Pixel(x, y)) << x << "," << y;
      else
        blended += smooth.Pixel(x, y) != aliased.Pixel(x, y);
    }
  EXPECT_GT(blended, 30);  // of some 75 pixels round the silhouette
}

TEST(RenderTest, BoxSeenFromInsideShowsOnlyBackFacesAndIsCulled) {
  Stage stage;
  auto box = rm_testing::MakeBox(stage.engine.Get(), {5, 5, 5}, {1, 1, 1});
  rm_testing::AddShape(stage.engine.Get(), stage.scene.Get(), box.Get(), {0, 0, 0});
  stage.Draw();
  for (std::uint32_t p : stage.pixels) ASSERT_EQ(p, BACKGROUND);
}

TEST(RenderTest, TriangleCrossingTheFrontPlaneDrawsOnlyItsVisiblePart) {
  Stage stage;
  // In the plane z = 1 + x: the part at z >= 1 is the part right of the screen's centre line.
  const D3DVECTOR corners[3] = {{-0.5f, -2, 0.5f}, {-0.5f, 2, 0.5f}, {2, 0, 3}};
  const std::uint32_t faces[] = {3, 0, 1, 2, 0};
  Ref<rm::MeshBuilder> mesh;
  stage.engine->CreateMeshBuilder(mesh.Out());
  mesh->AddFaces(3, corners, 0, nullptr, faces);
  rm_testing::AddShape(stage.engine.Get(), stage.scene.Get(), mesh.Get(), {0, 0, 0});
  stage.Draw();
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 32; ++x) ASSERT_EQ(stage.Pixel(x, y), BACKGROUND) << x << "," << y;
  for (int y = 20; y < 44; ++y) EXPECT_NE(stage.Pixel(32, y), BACKGROUND) << y;
}

class PipDepthTest : public ::testing::TestWithParam<std::tuple<float, bool>> {};

// A pip (radius 0.095, centre 0.03 behind the face) on a domino face at the table's distances,
// drawn before or after the body.
TEST_P(PipDepthTest, PipStaysInFrontOfTheFace) {
  const auto [distance, pipFirst] = GetParam();
  const float scale = 12 * distance / 0.095f;  // the pip 12 pixels wide
  Stage stage(64, 64, 32 / scale);
  const LightColor white{1, 1, 1}, green{0, 0.5f, 0};
  auto pip = rm_testing::MakeSphere(stage.engine.Get(), 0.095f, 16, white);
  auto body = rm_testing::MakeBox(stage.engine.Get(), {0.5f, 1, 0.2f}, green);
  if (pipFirst)
    rm_testing::AddShape(stage.engine.Get(), stage.scene.Get(), pip.Get(),
                         {0, 0, distance + 0.03f});
  rm_testing::AddShape(stage.engine.Get(), stage.scene.Get(), body.Get(), {0, 0, distance + 0.2f});
  if (!pipFirst)
    rm_testing::AddShape(stage.engine.Get(), stage.scene.Get(), pip.Get(),
                         {0, 0, distance + 0.03f});
  stage.Draw();
  // The body has no red; the pip is white, lit at least by the ambient light.
  for (int y = 28; y < 36; ++y)
    for (int x = 28; x < 36; ++x) ASSERT_GT(stage.Pixel(x, y) >> 16, 100u) << x << "," << y;
  ExpectColorNear(stage.Pixel(32, 48), Lit(green, Stage::AMBIENT + Stage::DIRECTIONAL), "face");
}

INSTANTIATE_TEST_SUITE_P(TableDistances, PipDepthTest,
                         ::testing::Combine(::testing::Values(5.0f, 20.0f, 40.0f),
                                            ::testing::Bool()));

// A pip inside its body, showing out of the far face (a domino lying face down), draws nothing
// however it is drawn; one behind the near face but past the body's side shows there.
TEST(RenderTest, APipInsideTheBodyIsHiddenAndOnePastItsSideShows) {
  constexpr float DISTANCE = 20;
  const float field = 0.8f / DISTANCE;  // the body and a pip beside it, the pip 11 pixels wide
  for (bool antialias : {false, true})
    for (int threads : {1, 3}) {
      SCOPED_TRACE(::testing::Message() << "antialias " << antialias << " threads " << threads);
      const auto draw = [&](const D3DVECTOR* pipAt) {
        Stage stage(96, 96, field);
        EXPECT_EQ(stage.device->SetRenderOptions({antialias, threads}), S_OK);
        auto body = rm_testing::MakeBox(stage.engine.Get(), {0.5f, 1, 0.2f}, {0, 0.5f, 0});
        auto pip = rm_testing::MakeSphere(stage.engine.Get(), 0.095f, 16, {1, 1, 1});
        rm_testing::AddShape(stage.engine.Get(), stage.scene.Get(), body.Get(),
                             {0, 0, DISTANCE + 0.2f});
        if (pipAt) rm_testing::AddShape(stage.engine.Get(), stage.scene.Get(), pip.Get(), *pipAt);
        stage.Draw();
        return stage.pixels;
      };
      const std::vector<std::uint32_t> bodyAlone = draw(nullptr);
      const D3DVECTOR faceDown{0, 0.3f, DISTANCE + 0.37f};
      EXPECT_TRUE(draw(&faceDown) == bodyAlone);
      const D3DVECTOR pastTheSide{0.55f, 0.3f, DISTANCE + 0.1f};
      EXPECT_FALSE(draw(&pastTheSide) == bodyAlone);
    }
}

struct ModelCase {
  rm::D3DCOLORMODEL model;
  std::uint32_t expected;
};

class ColorModelTest : public ::testing::TestWithParam<ModelCase> {};

TEST_P(ColorModelTest, LightsWithColourOrIntensity) {
  Stage stage(64, 64, 0.5f, GetParam().model);
  stage.directional->SetColorRGB(1, 0.5f, 0);
  auto box = rm_testing::MakeBox(stage.engine.Get(), {1, 1, 1}, {1, 1, 1});
  rm_testing::AddShape(stage.engine.Get(), stage.scene.Get(), box.Get(), {0, 0, 10});
  stage.Draw();
  ExpectColorNear(stage.Pixel(32, 32), GetParam().expected, "centre");
}

// Ambient 0.2 grey; RGB adds (1, 0.5, 0), mono adds its intensity 0.299 + 0.587 / 2.
INSTANTIATE_TEST_SUITE_P(Models, ColorModelTest,
                         ::testing::Values(ModelCase{rm::D3DCOLOR_RGB, 0xFFB233},
                                           ModelCase{rm::D3DCOLOR_MONO, 0xCACACA}));

TEST(RenderTest, LightsOutsideTheRenderedTreeDoNotLightIt) {
  Stage stage;
  stage.root->AddChild(stage.lightFrame.Get());
  const LightColor color{1, 1, 1};
  auto box = rm_testing::MakeBox(stage.engine.Get(), {1, 1, 1}, color);
  rm_testing::AddShape(stage.engine.Get(), stage.scene.Get(), box.Get(), {0, 0, 10});
  stage.Draw();
  ExpectColorNear(stage.Pixel(32, 32), Lit(color, Stage::AMBIENT), "centre");
}

TEST(RenderTest, LightTurnedAwayLeavesOnlyAmbient) {
  Stage stage;
  stage.lightFrame->SetOrientation(nullptr, 0, 0, -1, 0, 1, 0);
  const LightColor color{0.5f, 1, 1};
  auto box = rm_testing::MakeBox(stage.engine.Get(), {1, 1, 1}, color);
  rm_testing::AddShape(stage.engine.Get(), stage.scene.Get(), box.Get(), {0, 0, 10});
  stage.Draw();
  ExpectColorNear(stage.Pixel(32, 32), Lit(color, Stage::AMBIENT), "centre");
}

TEST(RenderTest, UnlitQualityShowsTheMeshColour) {
  Stage stage;
  ASSERT_EQ(stage.device->SetQuality(rm::D3DRMRENDER_UNLITFLAT), S_OK);
  EXPECT_EQ(
      stage.device->SetQuality(rm::D3DRMSHADE_PHONG | rm::D3DRMLIGHT_ON | rm::D3DRMFILL_SOLID),
      E_NOTIMPL);
  auto box = rm_testing::MakeBox(stage.engine.Get(), {1, 1, 1}, {0.2f, 0.4f, 1});
  rm_testing::AddShape(stage.engine.Get(), stage.scene.Get(), box.Get(), {0, 0, 10});
  stage.Draw();
  ExpectColorNear(stage.Pixel(32, 32), Lit({0.2f, 0.4f, 1}, 1), "centre");
}

struct FieldCase {
  std::uint32_t width, height;
  D3DVECTOR point;  // camera space
  float x, y;       // where it shows
};

class FieldTest : public ::testing::TestWithParam<FieldCase> {};

// Field 0.5: the half-width at distance 1 up to 4:3, the half-height 0.375 beyond.
TEST_P(FieldTest, FieldSpansTheViewportAsSpecified) {
  const FieldCase& c = GetParam();
  Stage stage(c.width, c.height, 0.5f);
  rm::D3DRMVECTOR4D screen{};
  ASSERT_EQ(stage.viewport->Transform(&screen, &c.point), S_OK);
  EXPECT_NEAR(screen.x, c.x, 1e-4f);
  EXPECT_NEAR(screen.y, c.y, 1e-4f);
  EXPECT_NEAR(screen.w, c.point.z, 1e-6f);
  EXPECT_NEAR(screen.z, 1 / c.point.z, 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(Shapes, FieldTest,
                         ::testing::Values(FieldCase{64, 64, {0.5f, 0, 1}, 64, 32},
                                           FieldCase{48, 64, {-1, 0, 2}, 0, 32},
                                           FieldCase{80, 60, {0.5f, 0.375f, 1}, 80, 0},
                                           FieldCase{128, 48, {0, 0.75f, 2}, 64, 0},
                                           FieldCase{128, 48, {1, 0, 1}, 128, 24}));

TEST(RenderTest, TransformRefusesPointsBehindTheCamera) {
  Stage stage;
  rm::D3DRMVECTOR4D screen{};
  const D3DVECTOR behind{0, 0, -1};
  EXPECT_EQ(stage.viewport->Transform(&screen, &behind), E_FAIL);
}

}  // namespace
