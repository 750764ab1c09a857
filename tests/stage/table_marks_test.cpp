// The aids' marks drawn in the real table scene: each reads at every domino set and background,
// a press on a rim is a press on its domino, and without marks the picture is the designed one.
#include "scene3d/table_marks.h"
#include "scene3d/focus_mark.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <cstdlib>
#include <vector>

#include "game/rules/state.h"
#include "platform/core/clock.h"
#include "scene3d/focus_mark.h"
#include "tables/offscreen_table.h"

namespace {

constexpr std::uint32_t WIDTH = 640, HEIGHT = 480;
constexpr int DOMINO = 20;  // (2, 6)
const C3dTriple HERE(-3.0, -4.0, TABLE_Z);

// The sum of the channel differences.
int Distance(std::uint32_t a, std::uint32_t b) {
  int sum = 0;
  for (int shift : {0, 8, 16}) sum += std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF));
  return sum;
}

class TableMarksTest : public ::testing::Test {
 protected:
  void Build(int set, int background) {
    ResetGameState();
    g_gameMode = 2;  // a hand is dealt: nothing turns
    g_dominoSet = set;
    g_backgroundChoice = background;
    table.BuildTableScene();
    table.PlaceDomino(DOMINO, HERE, 1);
    table.PlaceDomino(1, C3dTriple(3.0, 0.0, TABLE_Z), 1);
    table.RenderTable();
  }
  // The pixel under a point in the domino's own coordinates.
  bool Under(float lx, float ly, int& px, int& py) {
    C3dTriple world(0, 0, 0);
    table.dominoTable.Domino(DOMINO)->LocalToWorld(C3dTriple(lx, ly, -0.2), world);
    return table.stage.ProjectToScreen(world, px, py);
  }

  core::FakeClock clock;
  core::ScopedTickSource tickSource{&clock};
  OffscreenTable table{WIDTH, HEIGHT, PLAYER_RENDER_OPTIONS};
};

TEST_F(TableMarksTest, EachRimStandsOutFromTheBackgroundAndTheDominoAtEverySetAndColour) {
  for (int set = 1; set <= 6; ++set) {
    for (int background = 1; background <= 5; ++background) {
      SCOPED_TRACE(testing::Message() << "set " << set << " background " << background);
      Build(set, background);
      int bx, by, dx, dy;
      ASSERT_TRUE(Under(0.0f, 1.6f, bx, by));
      ASSERT_TRUE(Under(0.3f, 0.3f, dx, dy));
      const std::uint32_t ground = table.Pixel(bx, by), body = table.Pixel(dx, dy);
      for (bool last : {false, true}) {
        CTableMarks marks;
        if (last) {
          marks.AddLastPlayed(table.dominoTable.Domino(DOMINO));
        } else {
          marks.AddPlayable(table.dominoTable.Domino(DOMINO));
        }
        table.RenderTable();
        // Beyond the domino's end, inside the coloured rim.
        int px, py;
        ASSERT_TRUE(Under(0.0f, last ? 1.06f : 1.1f, px, py));
        const std::uint32_t rim = table.Pixel(px, py);
        EXPECT_GT(Distance(rim, ground), 150) << std::hex << rim << " on " << ground;
        EXPECT_GT(Distance(rim, body), 150) << std::hex << rim << " by " << body;
        // The dark rim around it parts it from a pale background (2, 3 and 5).
        ASSERT_TRUE(Under(0.0f, last ? 1.15f : 1.24f, px, py));
        if (background == 2 || background == 3 || background == 5) {
          EXPECT_GT(Distance(table.Pixel(px, py), ground), 150);
        }
      }
    }
  }
}

TEST_F(TableMarksTest, APressOnARimIsAPressOnItsDominoAndAnOutlineLiesWhereAsked) {
  Build(1, 4);
  CTableMarks marks;
  marks.AddPlayable(table.dominoTable.Domino(DOMINO));
  marks.AddLanding(table.dominoTable.GetScene(), C3dTriple(0.0, 0.0, TABLE_Z), 90.0);
  table.RenderTable();
  int px, py;
  ASSERT_TRUE(Under(0.0f, 1.1f, px, py));
  C3dShape* picked = table.stage.viewport.Pick(px, py);
  ASSERT_NE(picked, nullptr);
  EXPECT_EQ(table.dominoTable.DominoOf(picked), table.dominoTable.Domino(DOMINO));
  // Turned a quarter: its long sides run along x, its rim 0.5 above the middle.
  ASSERT_TRUE(table.stage.ProjectToScreen(C3dTriple(0.0, 0.44, TABLE_Z - 0.2), px, py));
  const std::uint32_t outline = table.Pixel(px, py);
  EXPECT_LT(Distance(outline, 0xFFC700), 120) << std::hex << outline;
  ASSERT_TRUE(table.stage.ProjectToScreen(C3dTriple(0.0, 0.0, TABLE_Z - 0.2), px, py));
  // Inside the outline the table shows through.
  EXPECT_EQ(table.Pixel(px, py), table.Pixel(2, 2));
}

TEST_F(TableMarksTest, WithTheMarksClearedThePictureIsTheDesignedOne) {
  Build(3, 2);
  const std::vector<std::uint32_t> designed = table.pixels;
  {
    CTableMarks marks;
    marks.AddPlayable(table.dominoTable.Domino(DOMINO));
    marks.AddLastPlayed(table.dominoTable.Domino(1));
    marks.AddLanding(table.dominoTable.GetScene(), C3dTriple(0.0, 0.0, TABLE_Z), 0.0);
    table.RenderTable();
    EXPECT_NE(table.pixels, designed);
  }
  table.RenderTable();
  EXPECT_EQ(table.pixels, designed);
}

// The keyboard's mark round the domino: its bright band stands out from the table round it and
// one of its two bands from the domino it frames; hidden, it leaves the picture as it was.
TEST_F(TableMarksTest, TheKeyboardsMarkReadsAtEverySetAndColourAndLeavesNoTrace) {
  // Half a domino across, the mark's gap, then the middle of its dark and its bright band.
  constexpr float DARK_BAND = 0.5f + 0.02f + 0.02f, BRIGHT_BAND = 0.5f + 0.06f + 0.04f;
  for (int set = 1; set <= 6; ++set) {
    for (int background = 1; background <= 5; ++background) {
      SCOPED_TRACE(testing::Message() << "set " << set << " background " << background);
      Build(set, background);
      const std::vector<std::uint32_t> bare = table.pixels;
      int gx, gy, bx, by, dx, dy, px, py;
      ASSERT_TRUE(Under(0.8f, 0.0f, gx, gy));
      ASSERT_TRUE(Under(0.3f, 0.3f, px, py));
      const std::uint32_t ground = table.Pixel(gx, gy), body = table.Pixel(px, py);
      CFocusMark mark;
      mark.Show(table.dominoTable.GetScene(), HERE.x, HERE.y, HERE.z, 0.0);
      table.RenderTable();
      ASSERT_TRUE(Under(BRIGHT_BAND, 0.0f, bx, by));
      ASSERT_TRUE(Under(DARK_BAND, 0.0f, dx, dy));
      const std::uint32_t bright = table.Pixel(bx, by), dark = table.Pixel(dx, dy);
      EXPECT_GT(Distance(bright, ground), 200) << std::hex << bright << " on " << ground;
      EXPECT_GT(std::max(Distance(bright, body), Distance(dark, body)), 200)
          << std::hex << bright << ", " << dark << " by " << body;
      mark.Hide();
      table.RenderTable();
      EXPECT_TRUE(table.pixels == bare);
    }
  }
}

}  // namespace
