// The strong Puter's decision, on views met in seeded games: the downs (seven moves played out
// from a full hand) and the later decisions with a choice. One decision per iteration.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "game/puter/auto_player.h"
#include "game/puter/puter_choice.h"
#include "game/puter/puter_level.h"
#include "game/puter/strong_search.h"
#include "platform/core/clock.h"
#include "tables/headless_table.h"

namespace {

unsigned handSeed = 1;
unsigned NextSeed() {
  return handSeed++ * 2654435761u;
}

// The strong Puter, keeping the views of its decisions with a choice, downs or the others.
class CollectingPuter : public StrongPuter {
 public:
  CollectingPuter(bool downs, std::vector<FairView>& views) : downs(downs), views(views) {}
  int Move() override {
    const FairView view = record().Observe();
    SimMove moves[MAX_MOVES];
    if (LegalMoves(view.line, view.ownHand, moves) > 1 && (view.line.length[0] == 0) == downs)
      views.push_back(view);
    return StrongPuter::Move();
  }

 private:
  bool downs;
  std::vector<FairView>& views;
};

// The strong Puter's views with a choice in seeded games against the scripted player.
std::vector<FairView> CollectViews(bool downs) {
  std::vector<FairView> views;
  handSeed = 1;
  core::FakeClock clock;
  core::ScopedTickSource ticks(&clock);
  const ShuffleSeedSource previous = SetShuffleSeedSource(NextSeed);
  HeadlessTable table;
  CGameFrame game(table, MakePuterPlayer);
  game.UsePuter(std::make_unique<CollectingPuter>(downs, views));
  for (int g = 0; g < 8; ++g) {
    ResetGameState();
    g_soundOn = 0;
    g_moveStep = 1.0;
    game.OnNewGame();
    for (int actions = 0; g_playerTurn == 1 && actions < 5000; ++actions) AutoPlayerActs(game);
  }
  SetShuffleSeedSource(previous);
  return views;
}

void Decide(benchmark::State& state, bool downs) {
  const std::vector<FairView> views = CollectViews(downs);
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(ChooseStrong(views[i]));
    i = (i + 1) % views.size();
  }
  state.counters["views"] = static_cast<double>(views.size());
}

void BM_StrongDown(benchmark::State& state) {
  Decide(state, true);
}
void BM_StrongPlay(benchmark::State& state) {
  Decide(state, false);
}
BENCHMARK(BM_StrongDown)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StrongPlay)->Unit(benchmark::kMillisecond);

}  // namespace
