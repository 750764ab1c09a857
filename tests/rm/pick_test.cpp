// Picking: nearest hit first, frame paths, and agreement with what is drawn.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/rm/rm_testing.h"

namespace {

using rm::D3DVECTOR;
using rm::Ref;
using rm_testing::Stage;

// Casts picks through pixels and checks which visual is hit, in what order and under which frames.
// Pick turns the viewport's answer into a vector of hits, nearest first, each with its frame path
// running from the root to the frame that holds the visual. Frame counts back from that innermost
// end, so 0 is the holding frame and 1 its parent; the argument must be below the path's size. Two
// overlapping boxes give distances known by hand and a picture to compare with, and a full table
// tests small parts lying on larger ones.
struct Hit {
  Ref<rm::Visual> visual;
  Ref<rm::FrameArray> path;
  rm::D3DRMPICKDESC desc;

  Ref<rm::Frame> Frame(std::uint32_t fromInnermost) const {
    Ref<rm::Frame> frame;
    path->GetElement(path->GetSize() - 1 - fromInnermost, frame.Out());
    return frame;
  }
};

// A miss is not an error: the call still gives S_OK with an array of size 0, so the result is an
// empty vector.
std::vector<Hit> Pick(const Stage& stage, int x, int y) {
  Ref<rm::PickedArray> picked;
  EXPECT_EQ(stage.viewport->Pick(x, y, picked.Out()), S_OK);
  std::vector<Hit> hits(picked->GetSize());
  for (std::uint32_t i = 0; i < hits.size(); ++i)
    EXPECT_EQ(picked->GetPick(i, hits[i].visual.Out(), hits[i].path.Out(), &hits[i].desc), S_OK);
  return hits;
}

class PickTest : public ::testing::Test {
 protected:
  PickTest() {
    nearBox = rm_testing::MakeBox(stage.engine.Get(), {1, 1, 1}, {1, 0, 0});
    farBox = rm_testing::MakeBox(stage.engine.Get(), {2, 2, 2}, {0, 0, 1});
    // The far box is added first, so the order of the scene cannot pass for the order by distance.
    farFrame =
        rm_testing::AddShape(stage.engine.Get(), stage.scene.Get(), farBox.Get(), {0.5f, 0.5f, 20});
    nearFrame =
        rm_testing::AddShape(stage.engine.Get(), stage.scene.Get(), nearBox.Get(), {0, 0, 10});
  }
  Stage stage;
  Ref<rm::MeshBuilder> nearBox, farBox;
  Ref<rm::Frame> nearFrame, farFrame;
};

TEST_F(PickTest, HitsComeNearestFirstWithTheirFramePathFromTheRoot) {
  // The near box hides the far one here, yet both are reported, each once although the ray also
  // leaves through its back.
  const std::vector<Hit> hits = Pick(stage, 32, 32);
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].visual.Get(), nearBox.Get());
  EXPECT_EQ(hits[1].visual.Get(), farBox.Get());
  ASSERT_EQ(hits[0].path->GetSize(), 3u);
  EXPECT_EQ(hits[0].Frame(0).Get(), nearFrame.Get());
  EXPECT_EQ(hits[0].Frame(1).Get(), stage.scene.Get());
  EXPECT_EQ(hits[0].Frame(2).Get(), stage.root.Get());
  EXPECT_EQ(hits[1].Frame(0).Get(), farFrame.Get());
  // The front faces: z = 9 and z = 18, hit on the ray through the centre of pixel (32, 32).
  EXPECT_NEAR(hits[0].desc.distance, 9, 1e-4f);
  EXPECT_NEAR(hits[1].desc.distance, 18, 1e-4f);
  EXPECT_NEAR(hits[0].desc.position.x, 9 * 0.5f / 64, 1e-5f);
  EXPECT_EQ(hits[0].desc.faceIndex, 4u);  // the z = -hz face of the box
}

TEST_F(PickTest, NothingIsHitOverTheBackgroundOrOutsideTheViewport) {
  EXPECT_TRUE(Pick(stage, 0, 0).empty());
  EXPECT_TRUE(Pick(stage, -1, 32).empty());
  // Rows run from 0 to 63, so 64 is the first one below the viewport.
  EXPECT_TRUE(Pick(stage, 32, 64).empty());
}

TEST_F(PickTest, NearestHitIsWhatThePictureShowsAtEveryPixel) {
  stage.Draw();
  const std::uint32_t background = stage.Pixel(0, 0);
  int nearShown = 0, farShown = 0;
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      const std::vector<Hit> hits = Pick(stage, x, y);
      const std::uint32_t p = stage.Pixel(x, y);
      if (p == background) {
        ASSERT_TRUE(hits.empty()) << x << "," << y;
        continue;
      }
      ASSERT_FALSE(hits.empty()) << x << "," << y;
      // The far box is pure blue, so anything above the low 16 bits means the near one. This needs
      // the pixel's top byte to be zero.
      const bool red = (p >> 16) != 0;
      ASSERT_EQ(hits[0].visual.Get(), red ? nearBox.Get() : farBox.Get()) << x << "," << y;
      ++(red ? nearShown : farShown);
    }
  // Both boxes must have been seen, or the loop would have compared less than it claims.
  EXPECT_GT(nearShown, 0);
  EXPECT_GT(farShown, 0);
}

TEST(TablePickTest, ProjectedPointOfAPipABarOrABodyPicksIt) {
  Stage stage(640, 480);
  const rm_testing::Table table = rm_testing::BuildTable(&stage, 28);
  auto pickAt = [&](rm::Frame* frame, D3DVECTOR local) {
    D3DVECTOR world{};
    frame->Transform(&world, &local);
    rm::D3DRMVECTOR4D screen{};
    EXPECT_EQ(stage.viewport->Transform(&screen, &world), S_OK);
    // Pixel i covers i up to i + 1, hence floor; a plain cast would move -0.3 into pixel 0.
    return Pick(stage, static_cast<int>(std::floor(screen.x)),
                static_cast<int>(std::floor(screen.y)));
  };
  for (std::size_t d = 0; d < table.dominoes.size(); ++d) {
    rm::Frame* domino = table.dominoes[d].Get();
    // The point must be clear of the pips and the bar, whose own frames would otherwise come
    // first.
    const std::vector<Hit> onBody = pickAt(domino, {0.45f, 0.9f, -0.2f});
    ASSERT_FALSE(onBody.empty()) << d;
    EXPECT_EQ(onBody[0].Frame(0).Get(), domino) << d;
    // Pips are stored 12 to a domino, in domino order: for d = 2 this is pip 28.
    rm::Frame* pip = table.pips[d * 12 + 4].Get();
    const std::vector<Hit> onPip = pickAt(pip, {0, 0, 0});
    ASSERT_FALSE(onPip.empty()) << d;
    EXPECT_EQ(onPip[0].Frame(0).Get(), pip) << d;
    EXPECT_EQ(onPip[0].Frame(1).Get(), domino) << d;
    const std::vector<Hit> onBar = pickAt(table.bars[d].Get(), {0.1f, 0, -0.05f});  // its front
    ASSERT_FALSE(onBar.empty()) << d;
    EXPECT_EQ(onBar[0].Frame(0).Get(), table.bars[d].Get()) << d;
  }
}

}  // namespace
