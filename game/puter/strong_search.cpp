/*
 * Chooses a move by playing every legal one out in many invented deals and adding up the results.
 * ChooseStrong works out the unseen dominoes and seeds the generator from HashView, so the same
 * view and budget give the same choice. Deal then fills the other hand and the pile, and each move
 * is applied to a copy of that start, played out and judged by Outcome. The choosing side is side
 * 0 throughout.
 */
#include "game/puter/strong_search.h"

#include <bit>
#include <vector>

namespace {

// Bits 1 to DOMINO_COUNT are set; bit 0 is cleared because 0 stands for no domino.
constexpr DominoSet ALL_DOMINOES = ((DominoSet{1} << (DOMINO_COUNT + 1)) - 1) & ~DominoSet{1};

// splitmix64: small, fast and the same on every machine.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state(seed) {}
  std::uint64_t Next() {
    std::uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
  }
  int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }

 private:
  std::uint64_t state;
};

// One deal of the unseen dominoes: the other hand, each domino avoiding the values its entry
// cannot show where the unseen dominoes allow it (most constrained entries first), and the pile
// in a random order.
void Deal(const FairView& view, DominoSet unseen, Random& random, SimHand& out) {
  int pool[DOMINO_COUNT];
  int n = 0;
  for (DominoSet s = unseen; s != 0; s &= s - 1) pool[n++] = std::countr_zero(s);
  // This shuffle is the deal's only source of chance; the steps after it are fixed by the order it
  // gives.
  for (int i = n - 1; i > 0; --i) std::swap(pool[i], pool[random.Below(i + 1)]);

  int order[HAND_SLOTS];
  const int slots = view.otherCount < n ? view.otherCount : n;
  for (int i = 0; i < slots; ++i) order[i] = i;
  // An insertion sort by number of excluded values, so the hardest entries choose while the pool
  // is still full.
  for (int i = 1; i < slots; ++i) {
    for (int j = i; j > 0 && std::popcount(view.otherVoids[order[j]]) >
                                 std::popcount(view.otherVoids[order[j - 1]]);
         --j)
      std::swap(order[j], order[j - 1]);
  }
  DominoSet other = 0;
  for (int k = 0; k < slots; ++k) {
    const int voids = view.otherVoids[order[k]];
    int pick = k;
    while (pick < n && (ValueMask(pool[pick]) & voids) != 0) ++pick;
    if (pick == n) pick = k;  // nothing left agrees: the record claimed too much
    // Places before k are already dealt. The swap keeps the passed-over domino in the pool for a
    // later entry or the pile.
    std::swap(pool[k], pool[pick]);
    other |= Bit(pool[k]);
  }
  out.hand[1] = other;
  // The same start is refilled for each deal; its pileNext stays 0 because the playouts draw from
  // copies.
  out.pileCount = n - slots;
  for (int i = slots; i < n; ++i) out.pile[i - slots] = static_cast<std::int8_t>(pool[i]);
}

int Outcome(const SimHand& h, const FairView& view) {
  // Only points gained since the view count: from 40 to 35, an end at 55 to 40 gives 15 - 5 = 10.
  int value = (h.score[0] - view.ownScore) - (h.score[1] - view.otherScore);
  if (h.score[0] >= WINNING_SCORE) value += GAME_WIN_VALUE;
  if (h.score[1] >= WINNING_SCORE) value -= GAME_WIN_VALUE;
  return value;
}

}  // namespace

std::uint64_t HashView(const FairView& view) {
  std::uint64_t h = 0xcbf29ce484222325ULL;
  auto mix = [&h](std::uint64_t v) {
    h ^= v;
    h *= 0x100000001b3ULL;
  };
  mix(view.ownHand);
  for (int a = 0; a < ARM_COUNT; ++a) {
    // Two small fields share one number: end 3 with length 2 gives 19.
    mix(static_cast<std::uint64_t>(view.line.openEnd[a] + 8 * view.line.length[a]));
    mix(view.line.lastDouble[a] ? 1 : 0);
  }
  mix(static_cast<std::uint64_t>(view.line.spinnerState * 8 + view.line.spinnerValue));
  mix(view.line.onLine);
  mix(static_cast<std::uint64_t>(view.ownScore * 1024 + view.otherScore));
  mix(static_cast<std::uint64_t>(view.pileCount * 32 + view.otherCount));
  for (int i = 0; i < view.otherCount && i < HAND_SLOTS; ++i) mix(view.otherVoids[i]);
  return h;
}

SimMove ChooseStrong(const FairView& view, const SearchBudget& budget) {
  SimMove moves[MAX_MOVES];
  const int n = LegalMoves(view.line, view.ownHand, moves);
  // A forced move, or none, needs no playouts.
  if (n <= 1) return n == 1 ? moves[0] : SimMove{};

  const DominoSet unseen = ALL_DOMINOES & ~view.ownHand & ~view.line.onLine;
  // The playouts are shared among the moves: 1000 for 8 moves allow 125 deals, then the cap on
  // deals applies, with at least one deal.
  int deals = budget.maxPlayouts / n;
  if (deals > budget.deals) deals = budget.deals;
  if (deals < 1) deals = 1;

  Random random(HashView(view));
  std::vector<long> total(static_cast<std::size_t>(n), 0);
  SimHand start;
  start.line = view.line;
  start.hand[0] = view.ownHand;
  start.score[0] = view.ownScore;
  start.score[1] = view.otherScore;
  for (int d = 0; d < deals; ++d) {
    // Every move is tried in the same deals, so the deals' luck cancels between them.
    Deal(view, unseen, random, start);
    for (int m = 0; m < n; ++m) {
      SimHand h = start;
      SimApply(h, moves[m]);
      SimPlayOut(h, PointsThenPipsPolicy);
      total[static_cast<std::size_t>(m)] += Outcome(h, view);
    }
  }
  int best = 0;
  for (int m = 1; m < n; ++m) {
    // Totals compare directly, as every move had the same number of deals; a tie keeps the move
    // listed first.
    if (total[static_cast<std::size_t>(m)] > total[static_cast<std::size_t>(best)]) best = m;
  }
  return moves[best];
}
