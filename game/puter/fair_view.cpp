#include "game/puter/fair_view.h"

#include <bit>

namespace {

const int* OwnHand(Side side) {
  return side == Side::PUTER ? g_puterHand : g_playerHand;
}
const int* OtherHand(Side side) {
  return side == Side::PUTER ? g_playerHand : g_puterHand;
}

// What a draw or a pass says the side held nothing of: the open ends, and nothing before the
// down, when any domino would do.
int EndsShown() {
  const SimLine line = LineFromGame();
  return line.onLine == 0 ? 0 : PlayableValues(line);
}

}  // namespace

void PublicRecord::Forget() {
  voidCount = 0;
  for (std::uint8_t& v : voids) v = 0;
}

void PublicRecord::Restart() {
  Forget();
  voidCount = CountDominoes(HandSet(OtherHand(side)));
}

void PublicRecord::Told(const PlayReport& report) {
  if (report.event == PlayEvent::DEALT) {
    Restart();
    return;
  }
  const Side by = report.byPlayer == 1 ? Side::PLAYER : Side::PUTER;
  if (by == side) return;  // its own hand it reads from the state
  if (report.event == PlayEvent::DREW) OtherDrew(EndsShown());
  if (report.event == PlayEvent::PASSED) OtherPassed(EndsShown());
  if (report.event == PlayEvent::PLAYED) OtherPlayed(report.domino);
}

void PublicRecord::OtherDrew(int ends) {
  if (voidCount == HAND_SLOTS) return;
  // It drew because nothing it held showed an open end; the new domino may.
  OtherPassed(ends);
  voids[voidCount++] = 0;
}

void PublicRecord::OtherPassed(int ends) {
  for (int i = 0; i < voidCount; ++i) voids[i] |= static_cast<std::uint8_t>(ends);
}

void PublicRecord::OtherPlayed(int domino) {
  // The played domino came from an entry that allowed it: take the most telling such entry, so
  // the rest claim no more than is known. When none allowed it (a player may draw holding a
  // play), take the least telling.
  const int shows = ValueMask(domino);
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
  if (voidCount > 0) {
    voids[pick] = voids[--voidCount];
    voids[voidCount] = 0;
  }
}

FairView PublicRecord::Observe() const {
  FairView view;
  view.ownHand = HandSet(OwnHand(side));
  view.line = LineFromGame();
  view.ownScore = side == Side::PUTER ? g_puterScore : g_playerScore;
  view.otherScore = side == Side::PUTER ? g_playerScore : g_puterScore;
  view.pileCount = BonePileEmpty() ? 0 : BONE_PILE_ENTRIES - g_bonePileNext;
  view.otherCount = CountDominoes(HandSet(OtherHand(side)));
  for (int i = 0; i < voidCount && i < view.otherCount; ++i) view.otherVoids[i] = voids[i];
  return view;
}
