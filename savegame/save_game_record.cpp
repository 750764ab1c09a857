#include "savegame/save_game_record.h"

#include "savegame/deal_and_play.h"

namespace {

constexpr std::size_t HANDS = 336, PILE = 378, PUTER_SCORE = 407, PLAYER_SCORE = 408;
constexpr std::size_t PUTER_DOWNS_NEXT = 409, PASS_COUNT = 410, SPINNER_STATE = 411;
constexpr std::size_t OPEN_ENDS = 412, PILE_NEXT = 416;

char Low8(int value) {
  return static_cast<char>(static_cast<std::uint8_t>(value & 0xFF));
}

int Signed(std::string_view bytes, std::size_t offset) {
  return static_cast<std::int8_t>(static_cast<std::uint8_t>(bytes[offset]));
}

int Score(std::string_view bytes, std::size_t offset) {
  int score = Signed(bytes, offset);
  return score < 0 ? score + 256 : score;
}

bool IsDomino(int n) {
  return n >= 0 && n <= DOMINO_COUNT;
}
bool IsPip(int v) {
  return v >= 0 && v <= 6;
}

// A hand or an arm holds its dominoes from its first entry on, with no gap.
template <class Get>
bool Packed(int count, Get domino) {
  bool ended = false;
  for (int i = 0; i < count; ++i) {
    if (domino(i) == 0) {
      ended = true;
    } else if (ended) {
      return false;
    }
  }
  return true;
}

// Each record shows the value its arm's previous record left open, starting from the two
// halves of the first domino; the side arms hold dominoes only once they are open.
bool LineConnects(const SaveGameRecord& r) {
  if (r.spinnerState < 0 || r.spinnerState > 3) return false;
  const int first = r.arms[0][0].domino;
  if (first == 0) {
    for (const auto& arm : r.arms) {
      if (arm[0].domino != 0) return false;
    }
    return true;
  }
  const int sideOpen = r.spinnerState == 3 ? g_pipLow[first] : END_CLOSED;
  const int start[ARM_COUNT] = {g_pipHigh[first], sideOpen, g_pipLow[first], sideOpen};
  for (int a = 0; a < ARM_COUNT; ++a) {
    int open = start[a];
    for (int i = a == 0 ? 1 : 0; i < ARM_RECORDS && r.arms[a][i].domino != 0; ++i) {
      const int d = r.arms[a][i].domino;
      if (g_pipLow[d] != open && g_pipHigh[d] != open) return false;
      open = g_pipLow[d] == open ? g_pipHigh[d] : g_pipLow[d];
    }
  }
  return true;
}

int Held(const int* hand) {
  int held = 0;
  while (held < HAND_SLOTS && hand[held] != 0) ++held;
  return held;
}

// The first double played becomes the spinner at once and stands as record 0 of arm 1 from
// then on; the side arms open (state 3) only once both long sides hold a domino.
bool SpinnerAgreesWithTheLine(const SaveGameRecord& r) {
  const int centre = r.arms[0][0].domino;
  if (centre == 0) return r.spinnerState == 0;
  if (r.spinnerState == 0) {
    for (const auto& arm : r.arms) {
      for (const auto& e : arm) {
        if (e.domino != 0 && g_pipLow[e.domino] == g_pipHigh[e.domino]) return false;
      }
    }
    return true;
  }
  if (g_pipLow[centre] != g_pipHigh[centre]) return false;
  if (r.spinnerState == 3) return r.arms[2][0].domino != 0 && r.arms[0][1].domino != 0;
  return true;
}

// What play leaves between two of its steps, with the player to move: a pass is at most the
// first of two, neither side has gone out, no hand can fill up before the pile is empty, the scores
// are sums of fives below the winning score (a finished game is not opened), and the spinner
// agrees with the line.
bool PlayCanGoOn(const SaveGameRecord& r) {
  if (r.passCount != 0 && r.passCount != 1) return false;
  if (r.puterDownsNext != 0 && r.puterDownsNext != 1) return false;
  for (int score : {r.puterScore, r.playerScore}) {
    if (score % 5 != 0 || score >= WINNING_SCORE) return false;
  }
  // A side holds its seven and what it drew, and the pile fourteen less every draw: a hand and
  // the pile never hold more than 21 together. Past that a side could fill its hand with the
  // pile not empty and neither draw nor pass again.
  const int pileLeft = BONE_PILE_ENTRIES - r.bonePileNext;
  for (const int* hand : {r.puterHand, r.playerHand}) {
    const int held = Held(hand);
    if (held == 0 || held + pileLeft > HAND_SLOTS) return false;
  }
  return SpinnerAgreesWithTheLine(r);
}

// Values outside their ranges, and files that play could not go on from: the pile must be a
// shuffle of the whole set, the next draw at or after the deal, every domino in exactly one
// place among the arms, the hands and the unread pile, no gap inside a hand or an arm, and a
// line that connects; then what the deal and the plays could have left.
bool DescribesAGameInProgress(const SaveGameRecord& r) {
  for (const auto& arm : r.arms) {
    for (const auto& e : arm) {
      if (!IsDomino(e.domino) || !IsPip(e.nearEnd) || !IsPip(e.farEnd)) return false;
    }
  }
  for (int k = 0; k < HAND_SLOTS; ++k) {
    if (!IsDomino(r.puterHand[k]) || !IsDomino(r.playerHand[k])) return false;
  }
  if (!IsDomino(r.bonePile[0])) return false;
  if (r.bonePileNext < FIRST_PILE_DRAW || r.bonePileNext > BONE_PILE_ENTRIES) return false;

  int inPile[DOMINO_COUNT + 1] = {};
  for (int i = 1; i < BONE_PILE_ENTRIES; ++i) {
    if (r.bonePile[i] < 1 || r.bonePile[i] > DOMINO_COUNT || inPile[r.bonePile[i]]++ != 0) {
      return false;
    }
  }

  int places[DOMINO_COUNT + 1] = {};
  for (const auto& arm : r.arms) {
    for (const auto& e : arm) ++places[e.domino];
  }
  for (int k = 0; k < HAND_SLOTS; ++k) {
    ++places[r.puterHand[k]];
    ++places[r.playerHand[k]];
  }
  for (int i = r.bonePileNext; i < BONE_PILE_ENTRIES; ++i) ++places[r.bonePile[i]];
  for (int d = 1; d <= DOMINO_COUNT; ++d) {
    if (places[d] != 1) return false;
  }

  for (const auto& arm : r.arms) {
    if (!Packed(ARM_RECORDS, [&](int i) { return arm[i].domino; })) return false;
  }
  if (!Packed(HAND_SLOTS, [&](int k) { return r.puterHand[k]; }) ||
      !Packed(HAND_SLOTS, [&](int k) { return r.playerHand[k]; })) {
    return false;
  }
  return LineConnects(r) && PlayCanGoOn(r) && DealAndPlayCouldLeave(r);
}

}  // namespace

std::string EncodeSaveGame() {
  std::string bytes(SAVE_GAME_BYTES, '\0');
  for (int i = 0; i < ARM_RECORDS; ++i) {
    for (int a = 1; a <= ARM_COUNT; ++a) {
      const PlacedDomino& r = Arm(a)[i];
      bytes[ArmFieldOffset(i, a, 0)] = Low8(r.domino);
      bytes[ArmFieldOffset(i, a, 1)] = Low8(r.nearEnd);
      bytes[ArmFieldOffset(i, a, 2)] = Low8(r.farEnd);
    }
  }
  for (int k = 0; k < HAND_SLOTS; ++k) {
    bytes[HANDS + 2 * k] = Low8(g_puterHand[k]);
    bytes[HANDS + 2 * k + 1] = Low8(g_playerHand[k]);
  }
  for (int i = 0; i < BONE_PILE_ENTRIES; ++i) bytes[PILE + i] = Low8(g_bonePile[i]);
  bytes[PUTER_SCORE] = Low8(g_puterScore);
  bytes[PLAYER_SCORE] = Low8(g_playerScore);
  bytes[PUTER_DOWNS_NEXT] = Low8(g_puterDownsNext);
  bytes[PASS_COUNT] = Low8(g_passCount);
  bytes[SPINNER_STATE] = Low8(g_spinnerState);
  for (int a = 0; a < ARM_COUNT; ++a) bytes[OPEN_ENDS + a] = Low8(g_openEnd[a]);
  bytes[PILE_NEXT] = Low8(g_bonePileNext);
  return bytes;
}

bool DecodeSaveGame(std::string_view bytes, SaveGameRecord& record) {
  if (bytes.size() != SAVE_GAME_BYTES) return false;
  SaveGameRecord r;
  for (int i = 0; i < ARM_RECORDS; ++i) {
    for (int a = 1; a <= ARM_COUNT; ++a) {
      r.arms[a - 1][i] = {Signed(bytes, ArmFieldOffset(i, a, 0)),
                          Signed(bytes, ArmFieldOffset(i, a, 1)),
                          Signed(bytes, ArmFieldOffset(i, a, 2))};
    }
  }
  for (int k = 0; k < HAND_SLOTS; ++k) {
    r.puterHand[k] = Signed(bytes, HANDS + 2 * k);
    r.playerHand[k] = Signed(bytes, HANDS + 2 * k + 1);
  }
  for (int i = 0; i < BONE_PILE_ENTRIES; ++i) r.bonePile[i] = Signed(bytes, PILE + i);
  r.puterScore = Score(bytes, PUTER_SCORE);
  r.playerScore = Score(bytes, PLAYER_SCORE);
  r.puterDownsNext = Signed(bytes, PUTER_DOWNS_NEXT);
  r.passCount = Signed(bytes, PASS_COUNT);
  r.spinnerState = Signed(bytes, SPINNER_STATE);
  for (int a = 0; a < ARM_COUNT; ++a) r.openEnd[a] = Signed(bytes, OPEN_ENDS + a);
  r.bonePileNext = Signed(bytes, PILE_NEXT);
  if (!DescribesAGameInProgress(r)) return false;
  record = r;
  return true;
}
