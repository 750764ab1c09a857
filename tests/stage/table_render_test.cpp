// The real table scene drawn through the stage: every domino shows where its position
// projects, face-down dominoes show no pips, and the pick under a pixel finds the piece drawn
// there.
#include <gtest/gtest.h>

#include <cmath>

#include "game/puter/auto_player.h"
#include "game/puter/puter_level.h"
#include "game/rules/game_frame.h"
#include "platform/core/clock.h"
#include "tables/offscreen_table.h"

namespace {

unsigned Seed() {
  return 5;
}

constexpr std::uint32_t WIDTH = 640, HEIGHT = 480;

class TableRenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGameState();
    g_soundOn = 0;
    g_moveStep = 1.0;
    previousSeed = SetShuffleSeedSource(Seed);
    ASSERT_TRUE(table.ready);
    game.OnNewGame();
    for (int t = 0; t < 12 && g_playerTurn == 1; ++t) AutoPlayerActs(game);
    table.RenderTable();
  }
  void TearDown() override { SetShuffleSeedSource(previousSeed); }

  // The pixel under a point of the table.
  bool Project(float x, float y, float z, int& px, int& py) {
    if (!table.stage.ProjectToScreen(C3dTriple(x, y, z), px, py)) return false;
    return px >= 0 && py >= 0 && px < int(WIDTH) && py < int(HEIGHT);
  }

  // The domino whose frame carries, or is, the picked shape.
  int DominoUnder(int px, int py) {
    C3dShape* shape = table.stage.viewport.Pick(px, py);
    if (shape == nullptr) return 0;
    C3dShape* domino = table.dominoTable.DominoOf(shape);
    for (int d = 1; d <= DOMINO_COUNT; ++d) {
      if (domino == table.dominoTable.Domino(d)) return d;
    }
    return -1;
  }

  // Where the domino's face lies on the screen: a point of the domino in its own coordinates
  // (x across, y along), through its shape's transform.
  bool ProjectOnDomino(int d, float lx, float ly, float lz, int& px, int& py) {
    C3dTriple world(0, 0, 0);
    table.dominoTable.Domino(d)->LocalToWorld(C3dTriple(lx, ly, lz), world);
    return Project(world.x, world.y, world.z, px, py);
  }

  core::FakeClock clock;
  core::ScopedTickSource tickSource{&clock};
  ShuffleSeedSource previousSeed = nullptr;
  OffscreenTable table{WIDTH, HEIGHT, PLAYER_RENDER_OPTIONS};
  CGameFrame game{table, MakePuterPlayer};
};

bool IsBackground(std::uint32_t pixel) {
  return pixel == 0;
}
bool IsPipWhite(std::uint32_t pixel) {
  return ((pixel >> 16) & 0xFF) > 0xC0 && ((pixel >> 8) & 0xFF) > 0xC0 && (pixel & 0xFF) > 0xC0;
}
bool IsGreenBody(std::uint32_t pixel) {
  return ((pixel >> 8) & 0xFF) > 0x40 && ((pixel >> 16) & 0xFF) < 0x20 && (pixel & 0xFF) < 0x20;
}

TEST_F(TableRenderTest, EveryDominoShowsWhereItsPositionProjects) {
  int checked = 0;
  auto check = [&](int d) {
    // A point on the face that no pip or bar covers: across at 0.4, along at 0.5.
    int px, py;
    ASSERT_TRUE(ProjectOnDomino(d, 0.4f, 0.5f, -0.2f, px, py)) << "domino " << d;
    EXPECT_FALSE(IsBackground(table.Pixel(px, py))) << "domino " << d;
    EXPECT_EQ(DominoUnder(px, py), d) << "domino " << d;
    ++checked;
  };
  for (int arm = 1; arm <= ARM_COUNT; ++arm) {
    for (int i = 0; i < ArmLength(arm); ++i) check(Arm(arm)[i].domino);
  }
  for (int k = 0; k < HAND_SLOTS; ++k) {
    if (g_playerHand[k] != 0) check(g_playerHand[k]);
    // Puter's dominoes lie face down: their plain backs face the camera.
    if (g_puterHand[k] != 0) {
      int px, py;
      ASSERT_TRUE(ProjectOnDomino(g_puterHand[k], 0.4f, 0.5f, 0.2f, px, py));
      EXPECT_TRUE(IsGreenBody(table.Pixel(px, py)));
      EXPECT_EQ(DominoUnder(px, py), g_puterHand[k]);
      ++checked;
    }
  }
  EXPECT_GT(checked, 14);
  // Far off the table there is only background, and nothing to pick.
  EXPECT_TRUE(IsBackground(table.Pixel(2, 2)));
  EXPECT_EQ(table.stage.viewport.Pick(2, 2), nullptr);
}

TEST_F(TableRenderTest, FaceDownDominoesShowNoPipColour) {
  for (int k = 0; k < HAND_SLOTS && g_puterHand[k] != 0; ++k) {
    for (float lx = -0.45f; lx <= 0.45f; lx += 0.05f) {
      for (float ly = -0.95f; ly <= 0.95f; ly += 0.05f) {
        int px, py;
        ASSERT_TRUE(ProjectOnDomino(g_puterHand[k], lx, ly, 0.2f, px, py));
        EXPECT_FALSE(IsPipWhite(table.Pixel(px, py))) << "Puter's domino " << g_puterHand[k];
      }
    }
  }
}

TEST_F(TableRenderTest, PickFindsThePipTheBarOrTheBody) {
  // A face-up domino of the line whose first half shows a centre pip (1, 3 or 5).
  int d = 0;
  for (int arm = 1; arm <= ARM_COUNT && d == 0; ++arm) {
    for (int i = 0; i < ArmLength(arm) && d == 0; ++i) {
      int low = g_pipLow[Arm(arm)[i].domino];
      if (low == 1 || low == 3 || low == 5) d = Arm(arm)[i].domino;
    }
  }
  ASSERT_NE(d, 0);
  C3dShape* domino = table.dominoTable.Domino(d);
  struct Case {
    float x, y, z;
    const char* name;
  };
  const Case cases[] = {{0.0f, 0.5f, -0.26f, "Sphere (Clone)"},
                        {0.0f, 0.0f, -0.23f, "Tube (Clone)"},
                        {0.42f, -0.9f, -0.2f, "Cuboid (Clone)"}};
  for (const Case& c : cases) {
    int px, py;
    ASSERT_TRUE(ProjectOnDomino(d, c.x, c.y, c.z, px, py));
    C3dShape* picked = table.stage.viewport.Pick(px, py);
    ASSERT_NE(picked, nullptr) << c.name;
    EXPECT_EQ(picked->name, c.name);
    EXPECT_EQ(table.dominoTable.DominoOf(picked), domino) << c.name;
  }
}

}  // namespace
