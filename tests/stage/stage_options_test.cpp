// Each stage draws as it was made to: stages with other options in one process keep their own.
#include <gtest/gtest.h>

#include "game/rules/state.h"
#include "platform/core/clock.h"
#include "tables/offscreen_table.h"

namespace {

constexpr std::uint32_t WIDTH = 320, HEIGHT = 240;

// The start display's double six on a dealt table (nothing turns), drawn once.
void Show(OffscreenTable& table) {
  ASSERT_TRUE(table.ready);
  table.BuildTableScene();
  table.PlaceDomino(28, C3dTriple(0.0, -7.0, 0.0), 1);
  table.RenderTable();
}

TEST(StageOptionsTest, StagesWithOtherOptionsInOneProcessEachDrawWithTheirOwn) {
  core::FakeClock clock;
  core::ScopedTickSource tickSource(&clock);
  ResetGameState();
  g_gameMode = 2;
  const rm::RenderOptions aliased{false, 1}, smooth{true, 2};
  OffscreenTable first{WIDTH, HEIGHT, aliased};
  OffscreenTable second{WIDTH, HEIGHT, smooth};
  ASSERT_NO_FATAL_FAILURE(Show(first));
  ASSERT_NO_FATAL_FAILURE(Show(second));
  OffscreenTable third{WIDTH, HEIGHT, aliased};
  ASSERT_NO_FATAL_FAILURE(Show(third));

  for (const OffscreenTable* table : {&first, &second, &third}) {
    const rm::RenderOptions& drawing = table->stage.device.device->GetRenderOptions();
    const rm::RenderOptions& asked = table == &second ? smooth : aliased;
    EXPECT_EQ(drawing.antialias, asked.antialias);
    EXPECT_EQ(drawing.threads, asked.threads);
  }
  // Made after the anti-aliased stage, the aliased one draws exactly as the first.
  EXPECT_EQ(third.pixels, first.pixels);
  int blended = 0;
  for (std::size_t i = 0; i < first.pixels.size(); ++i)
    blended += first.pixels[i] != second.pixels[i];
  EXPECT_GT(blended, 0);
  // The background and the inside of the domino are the same: only edges differ.
  EXPECT_LT(blended, static_cast<int>(first.pixels.size() / 20));
}

}  // namespace
