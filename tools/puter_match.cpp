// Whole games to 250 between two Puter levels, headless on a fake clock, for measuring their
// strength: build/tools/puter-match --games N --seed S --a classic|strong|greedy --b ...
// [--jobs J]. Games 2k and 2k+1 are dealt from the same seeds with the sides' seats swapped, so
// each side downs first in half the games. With --jobs the games are shared among forked
// workers; the results are the same for a seed whatever the number of jobs.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <vector>

#include "game/game_frame.h"
#include "game/puter_choice.h"
#include "game/puter_level.h"
#include "platform/core/clock.h"
#include "platform/core/scoped_hook.h"

namespace {

enum class Kind { CLASSIC, STRONG, GREEDY };

struct Options {
  int games = 100;
  std::uint64_t seed = 1;
  Kind kinds[2] = {Kind::STRONG, Kind::CLASSIC};
  int jobs = 1;
};

struct GameResult {
  int winner = 0;  // 0: side a, 1: side b
  int score[2] = {};
  int hands = 0;
  std::vector<std::uint32_t> micros[2];  // time of each decision of each side
};

// Keeps each domino's position, which the player's clicks read back; draws nothing.
class HeadlessTable : public TableOperations {
 public:
  void BuildTableScene() override {}
  void PlaceDomino(int domino, const C3dTriple& p, int) override { at[domino] = p; }
  void SetDominoPosition(int domino, double x, double y, double z) override {
    at[domino] = C3dTriple(x, y, z);
  }
  C3dTriple GetDominoPosition(int domino) override { return at[domino]; }
  void AddDominoTransform(int, const C3dMatrix&, int) override {}
  void RenderTable() override {}
  void SetPaneText(int, const std::string&) override {}
  void MessageBox(const std::string&, unsigned) override {}
  void PlaySound(int) override {}

 private:
  C3dTriple at[DOMINO_COUNT + 1] = {};
};

std::uint64_t Mix(std::uint64_t a, std::uint64_t b) {
  std::uint64_t z = a * 0x9e3779b97f4a7c15ULL + b + 0x632be59bd9b4e019ULL;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  return z ^ (z >> 31);
}

std::uint64_t dealStream = 0;
unsigned handIndex = 0;
unsigned NextHandSeed() {
  return static_cast<unsigned>(Mix(dealStream, handIndex++));
}

// A newcomer: the first domino in hand order that fits, arms tried in the order 1, 3, 2, 4.
SimMove FirstFit(const int* hand) {
  if (Arm(1)[0].domino == 0) return {hand[0], 1};
  for (int k = 0; k < HAND_SLOTS && hand[k] != 0; ++k) {
    for (int arm : {1, 3, 2, 4}) {
      if (Shows(hand[k], g_openEnd[arm - 1])) return {hand[k], arm};
    }
  }
  return {};
}

struct Seat {
  Kind kind;
  Side side;
  StrongPlayer strong;
  std::vector<std::uint32_t>* micros;

  SimMove Decide() {
    const auto start = std::chrono::steady_clock::now();
    const int* hand = side == Side::PUTER ? g_puterHand : g_playerHand;
    SimMove move;
    if (kind == Kind::STRONG) {
      move = strong.Decide(side);
    } else if (kind == Kind::GREEDY) {
      move = FirstFit(hand);
    } else {
      const int slot = ChooseMove(hand);
      if (slot != NO_MOVE) move = {hand[slot], g_puterArm};
    }
    const auto spent = std::chrono::steady_clock::now() - start;
    micros->push_back(static_cast<std::uint32_t>(
        std::chrono::duration_cast<std::chrono::microseconds>(spent).count()));
    return move;
  }
};

// The player's turn through the clicks and the Draw command a person uses.
void PlayerActs(CGameFrame& game, Seat& seat) {
  const SimMove move = seat.Decide();
  if (move.domino == 0) {
    game.OnDrawDomino();
    return;
  }
  const int slot = SlotOf(g_playerHand, move.domino);
  game.OnDominoClicked(g_playerSlot[slot]);
  if (g_playerTurn == 0 || g_playerHand[slot] != move.domino) return;  // the down
  // Arms whose click targets coincide take the click in the order 1, 3, 2, 4; such arms show
  // the same end, so another arm that shows it makes the same play.
  for (int arm : {move.arm, 1, 3, 2, 4}) {
    if (!Shows(move.domino, g_openEnd[arm - 1])) continue;
    game.OnDominoClicked(g_playerSlot[slot]);
    game.OnDominoClicked(g_armEnd[arm - 1]);
    if (g_playerTurn == 0 || g_playerHand[slot] != move.domino) return;
  }
}

GameResult PlayGame(const Options& options, int index) {
  GameResult result;
  HeadlessTable table;
  CGameFrame game(table);
  ResetGameState();
  g_moveStep = 1.0;
  g_soundOn = 0;
  dealStream = Mix(options.seed, static_cast<std::uint64_t>(index / 2));
  handIndex = 0;
  // Side a takes the player's seat (and downs first) in even games, Puter's in odd ones.
  const int playerSide = index % 2;
  Seat player{options.kinds[playerSide], Side::PLAYER, {}, &result.micros[playerSide]};
  Seat puter{options.kinds[1 - playerSide], Side::PUTER, {}, &result.micros[1 - playerSide]};
  platform::ScopedHook<PuterChooser, &PuterChooserSlot> chooser([&puter] {
    const SimMove move = puter.Decide();
    if (move.domino == 0) return NO_MOVE;
    g_puterArm = move.arm;
    return SlotOf(g_puterHand, move.domino);
  });

  game.OnNewGame();
  for (int actions = 0; g_playerTurn == 1; ++actions) {
    if (actions > 100000) {
      std::fprintf(stderr, "game %d does not end\n", index);
      std::exit(2);
    }
    PlayerActs(game, player);
  }
  result.score[playerSide] = g_playerScore;
  result.score[1 - playerSide] = g_puterScore;
  const bool playerWon = g_playerScore >= g_puterScore;
  result.winner = playerWon ? playerSide : 1 - playerSide;
  result.hands = static_cast<int>(handIndex);
  return result;
}

void WriteAll(int fd, const void* data, std::size_t size) {
  const char* p = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t n = ::write(fd, p, size);
    if (n <= 0) std::exit(3);
    p += n;
    size -= static_cast<std::size_t>(n);
  }
}

bool ReadAll(int fd, void* data, std::size_t size) {
  char* p = static_cast<char*>(data);
  while (size > 0) {
    const ssize_t n = ::read(fd, p, size);
    if (n <= 0) return false;
    p += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

// A worker plays every games-th game from its first and sends the results down the pipe.
void Work(const Options& options, int first, int fd) {
  for (int i = first; i < options.games; i += options.jobs) {
    const GameResult r = PlayGame(options, i);
    const std::int32_t head[7] = {i,
                                  r.winner,
                                  r.score[0],
                                  r.score[1],
                                  r.hands,
                                  static_cast<std::int32_t>(r.micros[0].size()),
                                  static_cast<std::int32_t>(r.micros[1].size())};
    WriteAll(fd, head, sizeof head);
    for (const auto& m : r.micros) WriteAll(fd, m.data(), m.size() * sizeof m[0]);
  }
}

std::vector<GameResult> PlayAll(const Options& options) {
  std::vector<GameResult> results(static_cast<std::size_t>(options.games));
  std::vector<int> pipes;
  for (int w = 0; w < options.jobs; ++w) {
    int fds[2];
    if (::pipe(fds) != 0) std::exit(3);
    if (::fork() == 0) {
      ::close(fds[0]);
      Work(options, w, fds[1]);
      ::_exit(0);
    }
    ::close(fds[1]);
    pipes.push_back(fds[0]);
  }
  for (int fd : pipes) {
    std::int32_t head[7];
    while (ReadAll(fd, head, sizeof head)) {
      GameResult& r = results[static_cast<std::size_t>(head[0])];
      r.winner = head[1];
      r.score[0] = head[2];
      r.score[1] = head[3];
      r.hands = head[4];
      for (int s = 0; s < 2; ++s) {
        r.micros[s].resize(static_cast<std::size_t>(head[5 + s]));
        if (!ReadAll(fd, r.micros[s].data(), r.micros[s].size() * sizeof(std::uint32_t)))
          std::exit(3);
      }
    }
    ::close(fd);
  }
  int status = 0;
  while (::wait(&status) > 0) {
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) std::exit(3);
  }
  return results;
}

const char* KindName(Kind kind) {
  return kind == Kind::STRONG ? "strong" : kind == Kind::GREEDY ? "greedy" : "classic";
}

void Report(const Options& options, const std::vector<GameResult>& results) {
  int won[2] = {}, hands = 0;
  long points[2] = {};
  std::vector<std::uint32_t> micros[2];
  for (const GameResult& r : results) {
    ++won[r.winner];
    hands += r.hands;
    for (int s = 0; s < 2; ++s) {
      points[s] += r.score[s];
      micros[s].insert(micros[s].end(), r.micros[s].begin(), r.micros[s].end());
    }
  }
  // Wilson's interval for side a's share of the games.
  const double n = results.size(), p = won[0] / n, z = 1.96;
  const double centre = (p + z * z / (2 * n)) / (1 + z * z / n);
  const double half = z * std::sqrt(p * (1 - p) / n + z * z / (4 * n * n)) / (1 + z * z / n);
  std::printf("games %zu, seed %llu\n", results.size(),
              static_cast<unsigned long long>(options.seed));
  std::printf("won: a %s %d, b %s %d\n", KindName(options.kinds[0]), won[0],
              KindName(options.kinds[1]), won[1]);
  std::printf("a's share: %.2f%% (95%% interval %.2f%% to %.2f%%)\n", 100 * p,
              100 * (centre - half), 100 * (centre + half));
  std::printf("hands %d; points per hand: a %.2f, b %.2f\n", hands,
              static_cast<double>(points[0]) / hands, static_cast<double>(points[1]) / hands);
  for (int s = 0; s < 2; ++s) {
    std::vector<std::uint32_t>& m = micros[s];
    if (m.empty()) continue;
    std::sort(m.begin(), m.end());
    std::printf("time per decision of %c: median %.3f ms, 99th %.3f ms, max %.3f ms (%zu)\n",
                "ab"[s], m[m.size() / 2] / 1000.0, m[m.size() * 99 / 100] / 1000.0,
                m.back() / 1000.0, m.size());
  }
}

bool ParseKind(const std::string& text, Kind& kind) {
  if (text == "classic")
    kind = Kind::CLASSIC;
  else if (text == "strong")
    kind = Kind::STRONG;
  else if (text == "greedy")
    kind = Kind::GREEDY;
  else
    return false;
  return true;
}

bool Parse(int argc, char** argv, Options& options) {
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string key = argv[i], value = argv[i + 1];
    if (key == "--games")
      options.games = std::atoi(value.c_str());
    else if (key == "--seed")
      options.seed = std::strtoull(value.c_str(), nullptr, 10);
    else if (key == "--jobs")
      options.jobs = std::atoi(value.c_str());
    else if (key == "--a" && ParseKind(value, options.kinds[0]))
      continue;
    else if (key == "--b" && ParseKind(value, options.kinds[1]))
      continue;
    else
      return false;
  }
  return argc % 2 == 1 && options.games > 0 && options.jobs > 0 && options.jobs <= 64;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!Parse(argc, argv, options)) {
    std::fprintf(stderr,
                 "usage: puter-match --games N --seed S --a classic|strong|greedy "
                 "--b classic|strong|greedy [--jobs J]\n");
    return 1;
  }
  if (options.jobs > options.games) options.jobs = options.games;
  core::FakeClock clock;
  core::ScopedTickSource ticks(&clock);
  SetShuffleSeedSource(NextHandSeed);
  Report(options, PlayAll(options));
  return 0;
}
