#include "savegame/deal_and_play.h"

namespace {

constexpr int LAST_ENTRY = BONE_PILE_ENTRIES - 1;

// Puter is dealt entries 1, 3, ..., 13 and the player entries 2, 4, ..., 14; the rest are drawn.
bool DealtToPuter(int entry) {
  return entry < FIRST_PILE_DRAW && entry % 2 == 1;
}
bool DealtToPlayer(int entry) {
  return entry < FIRST_PILE_DRAW && entry % 2 == 0;
}

struct Facts {
  int entryOf[DOMINO_COUNT + 1] = {};  // the pile entry each domino was dealt or drawn from
  bool heldByPlayer[DOMINO_COUNT + 1] = {};
  int openEnd[ARM_COUNT] = {};
  int laid = 0;
  int puterDealtLaid = 0, playerDealtLaid = 0;
  bool pileEmpty = false;
};

Facts Gather(const SaveGameRecord& r) {
  Facts f;
  for (int i = 1; i < BONE_PILE_ENTRIES; ++i) f.entryOf[r.bonePile[i]] = i;
  for (int k = 0; k < HAND_SLOTS; ++k) f.heldByPlayer[r.playerHand[k]] = r.playerHand[k] != 0;
  f.heldByPlayer[0] = false;
  for (const auto& arm : r.arms) {
    for (const auto& e : arm) {
      if (e.domino == 0) continue;
      ++f.laid;
      f.puterDealtLaid += DealtToPuter(f.entryOf[e.domino]);
      f.playerDealtLaid += DealtToPlayer(f.entryOf[e.domino]);
    }
  }
  f.pileEmpty = r.bonePileNext >= BONE_PILE_ENTRIES;

  // The ends as laying the line out again leaves them.
  for (int& end : f.openEnd) end = END_CLOSED;
  const int first = r.arms[0][0].domino;
  if (first != 0) {
    f.openEnd[0] = g_pipHigh[first];
    f.openEnd[2] = g_pipLow[first];
    if (r.spinnerState == 3) f.openEnd[1] = f.openEnd[3] = g_pipLow[first];
    for (int a = 0; a < ARM_COUNT; ++a) {
      for (int i = a == 0 ? 1 : 0; i < ARM_RECORDS && r.arms[a][i].domino != 0; ++i) {
        const int d = r.arms[a][i].domino;
        f.openEnd[a] = g_pipLow[d] == f.openEnd[a] ? g_pipHigh[d] : g_pipLow[d];
      }
    }
  }
  return f;
}

// A side gets its seven in pile order, then draws from the pile in its order, and a play only
// takes a domino out and closes the gap: a hand lists its dominoes in the order of their entries,
// and never holds one dealt to the other side.
bool HandFollowsThePile(const int* hand, const Facts& f, bool puter) {
  int previous = 0;
  for (int k = 0; k < HAND_SLOTS && hand[k] != 0; ++k) {
    const int entry = f.entryOf[hand[k]];
    if (entry <= previous) return false;
    if (puter ? DealtToPlayer(entry) : DealtToPuter(entry)) return false;
    previous = entry;
  }
  return true;
}

// Puter downs at once when the hand begins with its turn, and draws nothing first: an empty line
// on the player's move is the player's down to make, with no pass and Puter holding its seven.
bool TheDownAgrees(const SaveGameRecord& r, const Facts& f) {
  const bool puterDowned = r.puterDownsNext == 0;
  if (f.laid == 0) {
    if (puterDowned || r.passCount != 0) return false;
    for (int k = 0; k < HAND_SLOTS; ++k) {
      const int d = r.puterHand[k];
      if (d != 0 && !DealtToPuter(f.entryOf[d])) return false;
    }
    return true;
  }
  // Record 0 of arm 1 is still the down while there is no spinner, or while it is alone.
  if (r.spinnerState == 0 || f.laid == 1) {
    const int entry = f.entryOf[r.arms[0][0].domino];
    if (puterDowned != DealtToPuter(entry)) return false;
  }
  return true;
}

// A side passes only with the pile empty, so while it is not, the turns have alternated from the
// down, play by play: the player has played half the line and Puter the rest, the odd domino
// being Puter's when Puter downed. Neither side can have played more of its own deal than that.
bool TurnsAlternate(const SaveGameRecord& r, const Facts& f) {
  if (f.pileEmpty) return true;
  const bool puterDowned = r.puterDownsNext == 0;
  if ((f.laid % 2 == 1) != puterDowned) return false;
  const int byPlayer = f.laid / 2, byPuter = f.laid - byPlayer;
  return f.playerDealtLaid <= byPlayer && f.puterDealtLaid <= byPuter;
}

// A pass on the player's move is Puter's, just made: it could not draw and could not play, and
// nothing has been laid since.
bool PassAgrees(const SaveGameRecord& r, const Facts& f) {
  if (r.passCount == 0) return true;
  if (!f.pileEmpty || f.laid == 0) return false;
  for (int k = 0; k < HAND_SLOTS && r.puterHand[k] != 0; ++k) {
    for (int end : f.openEnd) {
      if (Shows(r.puterHand[k], end)) return false;
    }
  }
  return true;
}

// Puter draws only when nothing in its hand plays, one domino at a time, and plays the first one
// that does at once: a drawn domino it still holds was followed by another draw of its own, or
// was the last of the pile.
bool PuterDrewOnlyToPlay(const SaveGameRecord& r, const Facts& f) {
  for (int k = 0; k < HAND_SLOTS && r.puterHand[k] != 0; ++k) {
    const int entry = f.entryOf[r.puterHand[k]];
    if (entry < FIRST_PILE_DRAW || entry == LAST_ENTRY) continue;
    if (entry + 1 >= r.bonePileNext || f.heldByPlayer[r.bonePile[entry + 1]]) return false;
  }
  return true;
}

// The spinner's state moves from 1 to 2 at the end of the play that made it, and from 2 to 3 at
// the end of the first play after which both long sides hold a domino: the player never moves
// on state 1, nor on state 2 with both sides laid.
bool SpinnerAgreesWithTheMove(const SaveGameRecord& r) {
  if (r.spinnerState == 1) return false;
  if (r.spinnerState == 2) return r.arms[2][0].domino == 0 || r.arms[0][1].domino == 0;
  return true;
}

}  // namespace

bool DealAndPlayCouldLeave(const SaveGameRecord& r) {
  if (r.bonePile[0] != 0) return false;
  const Facts f = Gather(r);
  return HandFollowsThePile(r.puterHand, f, true) && HandFollowsThePile(r.playerHand, f, false) &&
         TheDownAgrees(r, f) && TurnsAlternate(r, f) && PassAgrees(r, f) &&
         PuterDrewOnlyToPlay(r, f) && SpinnerAgreesWithTheMove(r);
}
