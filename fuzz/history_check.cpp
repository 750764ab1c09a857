#include "fuzz/history_check.h"

#include <array>
#include <vector>

namespace {

struct Pips {
  int low = 0, high = 0;
};

// The set numbered through, lower value first: 1 is 0-0, 7 is 0-6, 8 is 1-1, 28 is 6-6.
std::array<Pips, 29> NumberedSet() {
  std::array<Pips, 29> set{};
  int n = 1;
  for (int low = 0; low <= 6; ++low) {
    for (int high = low; high <= 6; ++high) set[n++] = {low, high};
  }
  return set;
}

const std::array<Pips, 29> SET = NumberedSet();

// Where each entry of the pile went by the time of the save.
enum class Went { PILE, PUTER, PLAYER, LINE };

struct Saved {
  std::vector<std::vector<int>> arms;  // the dominoes of arms 1..4, from the centre out
  std::vector<int> puter, player;      // hands, slot 0 first
  int pile[29] = {};
  int downsNext = 0, passes = 0, spinner = 0, next = 0;
  int entry[29] = {};  // the pile entry of each domino
  Went went[29] = {};  // per entry
};

int Byte(std::string_view bytes, std::size_t at) {
  return static_cast<signed char>(bytes[at]);
}

Saved Read(std::string_view bytes) {
  Saved s;
  s.arms.resize(4);
  for (int a = 0; a < 4; ++a) {
    for (int i = 0; i < 28; ++i) {
      const int d = Byte(bytes, static_cast<std::size_t>(12 * i + 3 * a));
      if (d == 0) break;
      s.arms[a].push_back(d);
    }
  }
  for (int k = 0; k < 21; ++k) {
    const int q = Byte(bytes, 336 + 2 * static_cast<std::size_t>(k));
    const int p = Byte(bytes, 337 + 2 * static_cast<std::size_t>(k));
    if (q != 0) s.puter.push_back(q);
    if (p != 0) s.player.push_back(p);
  }
  for (int i = 0; i < 29; ++i) s.pile[i] = Byte(bytes, 378 + static_cast<std::size_t>(i));
  s.downsNext = Byte(bytes, 409);
  s.passes = Byte(bytes, 410);
  s.spinner = Byte(bytes, 411);
  s.next = Byte(bytes, 416);
  for (int i = 1; i < 29; ++i) s.entry[s.pile[i]] = i;
  for (int d : s.puter) s.went[s.entry[d]] = Went::PUTER;
  for (int d : s.player) s.went[s.entry[d]] = Went::PLAYER;
  for (const auto& arm : s.arms) {
    for (int d : arm) s.went[s.entry[d]] = Went::LINE;
  }
  return s;
}

bool ToPuterInTheDeal(int entry) {
  return entry >= 1 && entry <= 13 && entry % 2 == 1;
}
bool ToPlayerInTheDeal(int entry) {
  return entry >= 2 && entry <= 14 && entry % 2 == 0;
}

bool Matches(int domino, int value) {
  return SET[domino].low == value || SET[domino].high == value;
}

// The values a domino must show to be laid now: each arm's outer value, walking out from the
// first domino; the short arms only once they are open.
std::vector<int> Ends(const Saved& s) {
  std::vector<int> ends;
  if (s.arms[0].empty()) return ends;
  const Pips centre = SET[s.arms[0][0]];
  for (int a = 0; a < 4; ++a) {
    if ((a == 1 || a == 3) && s.spinner != 3) continue;
    int end = a == 0 ? centre.high : centre.low;
    for (std::size_t i = a == 0 ? 1 : 0; i < s.arms[a].size(); ++i) {
      const Pips p = SET[s.arms[a][i]];
      end = p.low == end ? p.high : p.low;
    }
    ends.push_back(end);
  }
  return ends;
}

int CountLaid(const Saved& s) {
  int laid = 0;
  for (const auto& arm : s.arms) laid += static_cast<int>(arm.size());
  return laid;
}

}  // namespace

std::string HistoryCannotLeave(std::string_view bytes) {
  if (bytes.size() != 417) return "not a saved game's size";
  const Saved s = Read(bytes);
  if (s.pile[0] != 0) return "the shuffle fills bone-pile entry 0";

  // Deals and draws come from the pile in its order and plays keep the order of the rest.
  for (const std::vector<int>* hand : {&s.puter, &s.player}) {
    for (std::size_t k = 1; k < hand->size(); ++k) {
      if (s.entry[(*hand)[k]] < s.entry[(*hand)[k - 1]]) return "a hand out of the pile's order";
    }
  }
  for (int d : s.puter) {
    if (ToPlayerInTheDeal(s.entry[d])) return "Puter holds a domino of the player's deal";
  }
  for (int d : s.player) {
    if (ToPuterInTheDeal(s.entry[d])) return "the player holds a domino of Puter's deal";
  }

  const int laid = CountLaid(s);
  const bool pileLeft = s.next <= 28;
  const bool puterDowned = s.downsNext == 0;
  if (laid == 0) {
    if (puterDowned) return "Puter's down is not on the line";
    if (s.passes != 0) return "a pass before the down";
    for (int d : s.puter) {
      if (!ToPuterInTheDeal(s.entry[d])) return "Puter drew before the down";
    }
  } else if ((s.spinner == 0 || laid == 1) &&
             ToPuterInTheDeal(s.entry[s.arms[0][0]]) != puterDowned) {
    return "the down is not from the deal of the side that downed";
  }

  if (pileLeft) {
    // No side has passed: the sides have taken turns at laying since the down.
    if ((laid % 2 == 1) != puterDowned) return "the turns did not alternate";
    int puterDealt = 0, playerDealt = 0;
    for (const auto& arm : s.arms) {
      for (int d : arm) {
        puterDealt += ToPuterInTheDeal(s.entry[d]);
        playerDealt += ToPlayerInTheDeal(s.entry[d]);
      }
    }
    if (puterDealt > (laid + 1) / 2 || playerDealt > laid / 2)
      return "a side laid more than its turns";
  }

  if (s.passes == 1) {
    if (pileLeft) return "a pass with dominoes left to draw";
    if (laid == 0) return "a pass before the down";
    for (int d : s.puter) {
      for (int end : Ends(s)) {
        if (Matches(d, end)) return "Puter passed holding a domino that plays";
      }
    }
  }

  // Puter keeps a drawn domino only when it does not play, and then draws the next one itself.
  for (int entry = 15; entry < 28; ++entry) {
    if (s.went[entry] != Went::PUTER) continue;
    if (entry + 1 >= s.next) return "Puter stopped drawing with the pile not empty";
    if (s.went[entry + 1] == Went::PLAYER) return "the player drew within Puter's draws";
  }

  if (s.spinner == 1) return "the spinner is just made on the player's move";
  if (s.spinner == 2 && !s.arms[2].empty() && s.arms[0].size() > 1)
    return "both long sides laid and the short arms not open";
  return {};
}
