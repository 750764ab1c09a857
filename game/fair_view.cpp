#include "game/fair_view.h"

#include <bit>

void PublicRecord::Restart(int otherCount) {
  voidCount = otherCount;
  for (std::uint8_t& v : voids) v = 0;
}

void PublicRecord::OtherMoved(int draws, int ends, int played) {
  for (int k = 0; k < draws && voidCount < HAND_SLOTS; ++k) {
    // It drew because nothing it held showed an open end; the new domino may.
    for (int i = 0; i < voidCount; ++i) voids[i] |= static_cast<std::uint8_t>(ends);
    voids[voidCount++] = 0;
  }
  if (played == 0) {
    for (int i = 0; i < voidCount; ++i) voids[i] |= static_cast<std::uint8_t>(ends);
    return;
  }
  // The played domino came from an entry that allowed it: take the most telling such entry, so
  // the rest claim no more than is known. When none allowed it (a player may draw holding a
  // play), take the least telling.
  const int shows = ValueMask(played);
  int pick = -1;
  for (int i = 0; i < voidCount; ++i) {
    const bool allows = (voids[i] & shows) == 0;
    if (allows && (pick < 0 || std::popcount(voids[i]) > std::popcount(voids[pick]))) pick = i;
  }
  if (pick < 0) {
    pick = 0;
    for (int i = 1; i < voidCount; ++i)
      if (std::popcount(voids[i]) < std::popcount(voids[pick])) pick = i;
  }
  if (voidCount > 0) voids[pick] = voids[--voidCount];
}

FairView PublicRecord::Observe(Side side) {
  const bool puter = side == Side::PUTER;
  FairView view;
  view.ownHand = HandSet(puter ? g_puterHand : g_playerHand);
  view.line = LineFromGame();
  view.ownScore = puter ? g_puterScore : g_playerScore;
  view.otherScore = puter ? g_playerScore : g_puterScore;
  view.pileCount = BonePileEmpty() ? 0 : BONE_PILE_ENTRIES - g_bonePileNext;
  view.otherCount = CountDominoes(HandSet(puter ? g_playerHand : g_puterHand));

  // Between two decisions of the same hand the side either drew (same line, one more domino of
  // its own) or played or passed, after which the other side drew some and played one or passed.
  bool same = known;
  if (same && chosen.domino == 0 && last.pileCount > 0) {
    same = view.line == last.line && view.otherCount == last.otherCount &&
           view.pileCount == last.pileCount - 1 && (view.ownHand & last.ownHand) == last.ownHand &&
           CountDominoes(view.ownHand) == CountDominoes(last.ownHand) + 1;
  } else if (same) {
    SimLine after = last.line;
    if (chosen.domino != 0) SimPlay(after, chosen.domino, chosen.arm);
    const DominoSet added = view.line.onLine & ~after.onLine;
    const int draws = last.pileCount - view.pileCount;
    const int played = added != 0 ? std::countr_zero(added) : 0;
    same = view.ownHand == (last.ownHand & ~Bit(chosen.domino)) &&
           (view.line.onLine & after.onLine) == after.onLine && CountDominoes(added) <= 1 &&
           draws >= 0 && view.otherCount == last.otherCount + draws - (played != 0 ? 1 : 0);
    if (same) OtherMoved(draws, PlayableValues(after), played);
  }
  if (!same || voidCount != view.otherCount) Restart(view.otherCount);
  for (int i = 0; i < voidCount; ++i) view.otherVoids[i] = voids[i];

  known = true;
  last = view;
  chosen = SimMove{};
  return view;
}
