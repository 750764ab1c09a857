// A press finds its domino again by comparing positions exactly, so every position the game
// puts a domino at must read back to the bit, on the recording table the game's tests use and
// on the real table scene alike, after the moves and turns the game makes on the way there.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "game/puter/puter_level.h"
#include "game/rules/game_frame.h"
#include "game/rules/layout.h"
#include "game/testing/recording_table.h"
#include "platform/core/clock.h"
#include "tables/scene_table.h"
#include "tests/scene3d/table_testing.h"

namespace {

// The real table scene. A render steps the scene's motions as the stage's render does; the
// picture itself is not what is tested here.
class RealTable : public SceneTable {
 public:
  void RenderTable() override {
    if (C3dScene* scene = dominoTable.GetScene()) scene->Move(1.0);
  }
  void SetPaneText(int, const std::string&) override {}
  void MessageBox(const std::string&, unsigned) override {}
  void PlaySound(int) override {}
};

// Where a press on the domino finds it: the real table climbs from its centre bar, as the main
// frame does from a picked piece; the recording table has only the domino.
C3dTriple PressedAt(RecordingTable& table, int domino) {
  return table.GetDominoPosition(domino);
}
C3dTriple PressedAt(RealTable& table, int domino) {
  const std::vector<C3dShape*> bars = Pieces(table.dominoTable.Domino(domino), "Tube (Clone)");
  C3dShape* found = bars.empty() ? nullptr : table.dominoTable.DominoOf(bars[0]);
  C3dTriple p(0, 0, 0);
  if (found != nullptr) found->GetPosition(p);
  return p;
}

std::array<std::uint32_t, 3> Bits(const C3dTriple& p) {
  return {std::bit_cast<std::uint32_t>(p.x), std::bit_cast<std::uint32_t>(p.y),
          std::bit_cast<std::uint32_t>(p.z)};
}

int DominoWith(int low, int high) {
  int d = 1;
  while (g_pipLow[d] != low || g_pipHigh[d] != high) ++d;
  return d;
}

// One place the layout gives a domino: the arm, the arm's cursor and bend before it, and the
// domino's kind as the arm lays it (the open end it meets).
struct Target {
  int arm;
  C3dTriple cursor;
  int bend;
  int domino;
  int openEnd;
  PlacedDomino laid;
};

// Lays the domino on the arm from that cursor and bend, as a play does.
PlacedDomino LayOut(int arm, const C3dTriple& cursor, int bend, int domino, int openEnd) {
  g_armCursor[arm - 1] = cursor;
  g_armBend[arm - 1] = bend;
  PlacedDomino record;
  record.domino = domino;
  record.nearEnd = g_pipLow[domino];
  record.farEnd = g_pipHigh[domino];
  LayOutOnArm(arm, record, openEnd);
  return record;
}

// Every place the layout can give a domino on any arm: each arm walked from its start through
// every mix of doubles and of dominoes matched on either half, as far as an arm can hold.
std::vector<Target> LayoutTargets() {
  struct Kind {
    int domino, openEnd;
  };
  const Kind kinds[] = {{DominoWith(3, 3), 3}, {DominoWith(2, 5), 2}, {DominoWith(2, 5), 5}};
  const Kind down{DominoWith(2, 5), END_CLOSED};
  std::vector<Target> targets;
  std::set<std::tuple<float, float, double>> seen;
  for (int arm = 1; arm <= ARM_COUNT; ++arm) {
    struct State {
      C3dTriple cursor;
      int bend, length;
    };
    std::vector<State> walk{{ArmStart(arm), 0, 0}};
    std::set<std::tuple<float, float, int>> reached{{walk[0].cursor.x, walk[0].cursor.y, 0}};
    for (std::size_t i = 0; i < walk.size(); ++i) {
      const State s = walk[i];
      if (s.length == ARM_RECORDS) continue;
      std::vector<Kind> options(std::begin(kinds), std::end(kinds));
      if (arm == 1 && s.length == 0) options.push_back(down);
      for (const Kind& kind : options) {
        const PlacedDomino laid = LayOut(arm, s.cursor, s.bend, kind.domino, kind.openEnd);
        if (seen.insert({laid.position.x, laid.position.y, laid.angle}).second)
          targets.push_back({arm, s.cursor, s.bend, kind.domino, kind.openEnd, laid});
        const State next{g_armCursor[arm - 1], g_armBend[arm - 1], s.length + 1};
        if (reached.insert({next.cursor.x, next.cursor.y, next.bend}).second) walk.push_back(next);
      }
    }
  }
  return targets;
}

template <class Table>
class TablePositionsTest : public testing::Test {
 protected:
  void SetUp() override {
    ResetGameState();
    g_gameMode = 2;  // a hand is dealt: nothing turns by itself
    g_soundOn = 0;
    table.BuildTableScene();
  }

  void ExpectReadsBack(int domino, const C3dTriple& expected, const char* how) {
    EXPECT_EQ(Bits(table.GetDominoPosition(domino)), Bits(expected))
        << how << " at " << expected.x << ", " << expected.y << ", " << expected.z;
    EXPECT_EQ(Bits(PressedAt(table, domino)), Bits(expected)) << how << " pressed";
  }

  core::FakeClock clock;
  core::ScopedTickSource tickSource{&clock};
  Table table;
  CGameFrame game{table, MakePuterPlayer};
};

using Tables = testing::Types<RecordingTable, RealTable>;
TYPED_TEST_SUITE(TablePositionsTest, Tables);

TYPED_TEST(TablePositionsTest, EveryHandSlotReadsBackBitExact) {
  struct Hand {
    const C3dTriple* slots;
    int faceUp;
  };
  for (const Hand& hand : {Hand{g_playerSlot, 1}, Hand{g_puterSlot, 0}}) {
    this->table.BuildTableScene();
    for (int k = 0; k < HAND_SLOTS; ++k) {
      const int d = k + 1;
      const C3dTriple slot = hand.slots[k];
      this->game.PlaceDomino(d, slot, hand.faceUp);
      this->ExpectReadsBack(d, slot, "dealt");
      // Lifted by a press and lowered again, as the hand test does it.
      this->table.SetDominoPosition(d, slot.x, slot.y, LIFTED_Z);
      this->ExpectReadsBack(d, C3dTriple(slot.x, slot.y, LIFTED_Z), "lifted");
      const C3dTriple lifted = this->table.GetDominoPosition(d);
      this->table.SetDominoPosition(d, lifted.x, lifted.y, TABLE_Z);
      this->ExpectReadsBack(d, slot, "lowered");
    }
  }
}

TYPED_TEST(TablePositionsTest, EveryArmTargetReadsBackBitExact) {
  const std::vector<Target> targets = LayoutTargets();
  ASSERT_FALSE(targets.empty());
  // One domino of each kind from each hand, played again and again: the turns pile up on it.
  const int fromHand[2] = {DominoWith(3, 3), DominoWith(2, 5)};
  const int fromPuter[2] = {DominoWith(4, 4), DominoWith(1, 6)};
  for (int i = 0; i < 2; ++i) {
    this->game.PlaceDomino(fromHand[i], g_playerSlot[i], 1);
    this->game.PlaceDomino(fromPuter[i], g_puterSlot[i], 0);
  }
  for (const Target& t : targets) {
    SCOPED_TRACE(testing::Message() << "arm " << t.arm << " bend " << t.bend << " cursor "
                                    << t.cursor.x << ", " << t.cursor.y);
    const int kind = IsDouble(t.domino) ? 0 : 1;
    // Played from either hand: lifted, turned over if Puter's, glided, turned and dropped.
    this->game.MoveDomino(fromHand[kind], t.laid, 0);
    this->ExpectReadsBack(fromHand[kind], t.laid.position, "played");
    this->game.MoveDomino(fromPuter[kind], t.laid, 1);
    this->ExpectReadsBack(fromPuter[kind], t.laid.position, "played by Puter");
    // Laid out again at once, as the spinner's walk and an opened game lay out the line.
    g_armCursor[t.arm - 1] = t.cursor;
    g_armBend[t.arm - 1] = t.bend;
    g_openEnd[t.arm - 1] = t.openEnd;
    PlacedDomino record = t.laid;
    this->game.ShowLaidOut(t.arm, record);
    ASSERT_EQ(Bits(record.position), Bits(t.laid.position));
    this->ExpectReadsBack(t.domino, t.laid.position, "laid out again");
    if (this->HasFailure()) return;
  }
}

}  // namespace
