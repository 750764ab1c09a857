// Whole games to 250 between two Puter levels, headless on a fake clock, for measuring their
// strength: build/tools/puter-match --games N --seed S --a easy|classic|strong|first-fit --b ...
// [--jobs J]. Games 2k and 2k+1 are dealt from the same seeds with the sides' seats swapped, so
// each side downs first in half the games. With --jobs the games are shared among forked
// workers; the results are the same for a seed whatever the number of jobs.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <string>

#include "game/puter/easy_choice.h"
#include "game/puter/puter_choice.h"
#include "game/puter/puter_level.h"
#include "game/puter/strong_search.h"
#include "game/rules/game_frame.h"
#include "platform/core/clock.h"
#include "tables/headless_table.h"
#include "tools/match_jobs.h"

namespace {

enum class Kind { CLASSIC, STRONG, FIRST_FIT, EASY };

struct Options {
  int games = 100;
  std::uint64_t seed = 1;
  Kind kinds[2] = {Kind::STRONG, Kind::CLASSIC};
  int jobs = 1;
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
  Seat(Kind kind, Side side, std::vector<std::uint32_t>* micros)
      : kind(kind), side(side), seen(side), micros(micros) {}

  Kind kind;
  Side side;
  PublicRecord seen;  // what a strong side has been told of the other's draws and passes
  std::vector<std::uint32_t>* micros;

  // Only decisions with two or more legal plays are timed: the rest choose nothing.
  SimMove Decide() {
    const int* hand = side == Side::PUTER ? g_puterHand : g_playerHand;
    SimMove plays[MAX_MOVES];
    const bool choice = LegalMoves(LineFromGame(), HandSet(hand), plays) > 1;
    const auto start = std::chrono::steady_clock::now();
    SimMove move;
    if (kind == Kind::STRONG) {
      move = ChooseStrong(seen.Observe());
    } else if (kind == Kind::FIRST_FIT) {
      move = FirstFit(hand);
    } else if (kind == Kind::EASY) {
      const int slot = ChooseEasyMove(hand);
      if (slot != NO_MOVE) move = {hand[slot], g_puterArm};
    } else {
      const int slot = ChooseMove(hand);
      if (slot != NO_MOVE) move = {hand[slot], g_puterArm};
    }
    const auto spent = std::chrono::steady_clock::now() - start;
    if (choice)
      micros->push_back(static_cast<std::uint32_t>(
          std::chrono::duration_cast<std::chrono::microseconds>(spent).count()));
    return move;
  }
};

// Puter's seat as the game frame's Puter: told by the frame, asked by it for its moves.
class SeatPuter : public PuterPlayer {
 public:
  explicit SeatPuter(Seat& seat) : seat(seat) {}
  void NewGame() override { seat.seen.Forget(); }
  void GameOpened() override { seat.seen.Restart(); }
  void Told(const PlayReport& report) override { seat.seen.Told(report); }
  int Move() override {
    const SimMove move = seat.Decide();
    if (move.domino == 0) return NO_MOVE;
    g_puterArm = move.arm;
    return SlotOf(g_puterHand, move.domino);
  }

 private:
  Seat& seat;
};

// The player's seat is told what the table is told.
class SeatTable : public HeadlessTable {
 public:
  explicit SeatTable(Seat& seat) : seat(seat) {}
  void Report(const PlayReport& report) override { seat.seen.Told(report); }

 private:
  Seat& seat;
};

// The player's turn through the clicks and the Draw command a person uses.
void PlayerActs(CGameFrame& game, Seat& seat) {
  const SimMove move = seat.Decide();
  if (move.domino == 0) {
    game.OnDrawDomino();
    return;
  }
  const int slot = SlotOf(g_playerHand, move.domino);
  if (Arm(1)[0].domino == 0) {
    game.OnDominoClicked(g_playerSlot[slot]);  // the down
    return;
  }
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
  ResetGameState();
  g_moveStep = 1.0;
  g_soundOn = 0;
  dealStream = Mix(options.seed, static_cast<std::uint64_t>(index / 2));
  handIndex = 0;
  // Side a takes the player's seat (and downs first) in even games, Puter's in odd ones.
  const int playerSide = index % 2;
  Seat player(options.kinds[playerSide], Side::PLAYER, &result.micros[playerSide]);
  Seat puter(options.kinds[1 - playerSide], Side::PUTER, &result.micros[1 - playerSide]);
  SeatTable table(player);
  CGameFrame game(table, MakePuterPlayer);
  game.UsePuter(std::make_unique<SeatPuter>(puter));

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
  // A game that stopped short of the winning score has no result (the match then fails).
  if (g_playerScore >= WINNING_SCORE || g_puterScore >= WINNING_SCORE) {
    const bool playerWon = g_playerScore >= g_puterScore;
    result.winner = playerWon ? playerSide : 1 - playerSide;
  }
  result.hands = static_cast<int>(handIndex);
  return result;
}

// The levels by the names the command line gives them.
struct Level {
  const char* name;
  Kind kind;
};
constexpr Level LEVELS[] = {
    {"classic", Kind::CLASSIC},
    {"strong", Kind::STRONG},
    {"first-fit", Kind::FIRST_FIT},
    {"easy", Kind::EASY},
};

const char* KindName(Kind kind) {
  for (const Level& level : LEVELS)
    if (level.kind == kind) return level.name;
  return "?";
}

bool ParseKind(const std::string& text, Kind& kind) {
  for (const Level& level : LEVELS) {
    if (text == level.name) {
      kind = level.kind;
      return true;
    }
  }
  return false;
}

std::string LevelNames() {
  std::string names;
  for (const Level& level : LEVELS) {
    if (!names.empty()) names += '|';
    names += level.name;
  }
  return names;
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
    const std::string names = LevelNames();
    std::fprintf(stderr, "usage: puter-match --games N --seed S --a %s --b %s [--jobs J]\n",
                 names.c_str(), names.c_str());
    return 1;
  }
  if (options.jobs > options.games) options.jobs = options.games;
  core::FakeClock clock;
  core::ScopedTickSource ticks(&clock);
  SetShuffleSeedSource(NextHandSeed);
  std::vector<GameResult> results;
  std::string error;
  if (!PlayAll(
          options.games, options.jobs, [&options](int index) { return PlayGame(options, index); },
          results, error)) {
    std::fprintf(stderr, "puter-match: %s\n", error.c_str());
    return 3;
  }
  Report(results, KindName(options.kinds[0]), KindName(options.kinds[1]), options.seed);
  return 0;
}
