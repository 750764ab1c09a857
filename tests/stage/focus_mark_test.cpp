// The keyboard's mark on the real table: at every domino set and every background, its bright
// band stands out from the table round it and one of its two bands from the domino it frames;
// hidden, it leaves the picture exactly as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "app/offscreen_table.h"
#include "game/game_frame.h"
#include "platform/core/clock.h"
#include "scene3d/focus_mark.h"

namespace {

constexpr std::uint32_t WIDTH = 640, HEIGHT = 480;
// Half a domino across, plus the mark's gap and the middle of each band.
constexpr float DARK_BAND_X = 0.5f + 0.02f + 0.02f;
constexpr float BRIGHT_BAND_X = 0.5f + 0.06f + 0.04f;
constexpr float OUTSIDE_X = 0.5f + 0.3f;

int Distance(std::uint32_t a, std::uint32_t b) {
  int d = 0;
  for (int shift : {16, 8, 0}) d += std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF));
  return d;
}

class FocusMarkTest : public ::testing::Test {
 protected:
  std::uint32_t At(OffscreenTable& table, float x) {
    int px = 0, py = 0;
    EXPECT_TRUE(table.stage.ProjectToScreen(C3dTriple(x, 0.0f, TABLE_Z - 0.2f), px, py));
    return table.Pixel(std::clamp(px, 0, int(WIDTH) - 1), std::clamp(py, 0, int(HEIGHT) - 1));
  }

  core::FakeClock clock;
  core::ScopedTickSource tickSource{&clock};
};

TEST_F(FocusMarkTest, EveryDominoSetAndBackgroundShowsTheMarkClearly) {
  for (int set = 1; set <= 6; ++set) {
    for (int background = 1; background <= 5; ++background) {
      ResetGameState();
      g_dominoSet = set;
      g_backgroundChoice = background;
      g_gameMode = 2;  // a hand is on: the domino lies still
      OffscreenTable table(WIDTH, HEIGHT);
      ASSERT_TRUE(table.ready);
      CGameFrame game(table);
      table.BuildTableScene();
      game.PlaceDomino(17, C3dTriple(0.0, 0.0, TABLE_Z), 1);  // 2-5, face up
      table.RenderTable();
      const std::vector<std::uint32_t> bare = table.pixels;
      const std::uint32_t around = At(table, OUTSIDE_X);
      const std::uint32_t body = At(table, 0.3f);

      CFocusMark mark;
      mark.Show(table.dominoTable.GetScene(), 0.0, 0.0, TABLE_Z, 0.0);
      table.RenderTable();
      const std::uint32_t bright = At(table, BRIGHT_BAND_X);
      const std::uint32_t dark = At(table, DARK_BAND_X);
      EXPECT_GT(Distance(bright, around), 200) << "set " << set << " background " << background;
      EXPECT_GT(std::max(Distance(bright, body), Distance(dark, body)), 200)
          << "set " << set << " background " << background;

      mark.Hide();
      table.RenderTable();
      EXPECT_TRUE(table.pixels == bare) << "set " << set << " background " << background;
    }
  }
}

}  // namespace
