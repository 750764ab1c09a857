// Writes the save corpora from seeded games: real saves at the moments that matter into the
// first folder, and into the second one bad file per rule by which Open refuses a file, each a
// real save with one thing changed. Run by hand when the save format changes.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "game/puter/auto_player.h"
#include "game/testing/arranged_game.h"
#include "game/testing/recording_table.h"
#include "savegame/save_game_record.h"
#include "tests/savegame/unreachable_saves.h"

namespace {

// Byte offsets into an encoded save, kept in step with the format by hand. A hand slot takes two
// bytes with the player's domino in the second, so the player's slot k is at 336 + 2k + 1. The
// pile has one byte per entry, and each score or counter is changed here as a single byte.
constexpr std::size_t HANDS = 336, PILE = 378, PUTER_SCORE = 407, PLAYER_SCORE = 408;
constexpr std::size_t PUTER_DOWNS_NEXT = 409, PASS_COUNT = 410, SPINNER_STATE = 411;
constexpr std::size_t PILE_NEXT = 416;
// With 80 seeds played, this keeps a moment that nearly every game reaches down to 4 files.
constexpr int PER_MOMENT = 4;

// The down is on arm 1 and is counted, so 0 means an empty line and 1 the down alone.
int Laid() {
  return ArmLength(1) + ArmLength(2) + ArmLength(3) + ArmLength(4);
}

// The name becomes the start of the file name, and First looks saves up by it. The condition reads
// the global game, so it is only about the position at the time of the call.
struct Moment {
  const char* name;
  std::function<bool()> holds;
};

// Moments may overlap: a position with 14 dominoes laid and a side arm in use is saved under both
// names.
const Moment MOMENTS[] = {
    {"before-down", [] { return Laid() == 0; }},
    {"after-down", [] { return Laid() == 1 && g_spinnerState == 0; }},
    {"spinner-2", [] { return g_spinnerState == 2; }},
    {"spinner-3-sides-empty",
     [] { return g_spinnerState == 3 && ArmLength(2) + ArmLength(4) == 0; }},
    {"spinner-3-sides-laid", [] { return g_spinnerState == 3 && ArmLength(2) + ArmLength(4) > 0; }},
    {"late-in-hand", [] { return Laid() >= 14; }},
    {"pile-drawn", [] { return g_bonePileNext == BONE_PILE_ENTRIES; }},
    {"one-pass", [] { return g_passCount == 1; }},
    {"near-the-end", [] { return std::max(g_playerScore, g_puterScore) >= 200; }},
};

// The decoded record is dropped; only whether the bytes are accepted counts.
bool Opens(const std::string& bytes) {
  SaveGameRecord record;
  return DecodeSaveGame(bytes, record);
}

// Binary mode keeps the bytes as they are on every platform. A file that could not be opened
// leaves the stream failed, so the result is false.
bool Write(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

// Plays seeded games to their end and keeps, per moment, the first save of each game that
// reaches it, up to PER_MOMENT games; and into `unreachable` the first save of play that each
// change into a state no play leaves applies to, changed.
std::map<std::string, std::string> RealSaves(GameFixture& f,
                                             std::map<std::string, std::string>& unreachable) {
  std::map<std::string, std::string> saves;
  std::map<std::string, int> taken;
  for (unsigned s = 1; s <= 80; ++s) {
    ResetGameState();
    GameFixture::seed = s;
    f.game.OnNewGame();
    std::map<std::string, bool> inThisGame;
    // The position is looked at before the player acts, so each save is taken at a player's
    // decision. The bound of 5000 actions keeps a game that does not finish from holding up the
    // run.
    for (int actions = 0; g_playerTurn == 1 && actions < 5000; ++actions) {
      for (const Moment& m : MOMENTS) {
        // A name not seen yet reads as false in one map and 0 in the other. The first test keeps
        // one game from using up several of a moment's places.
        if (inThisGame[m.name] || taken[m.name] >= PER_MOMENT || !m.holds()) continue;
        inThisGame[m.name] = true;
        ++taken[m.name];
        saves[std::string(m.name) + "-seed" + std::to_string(s) + ".dom"] = EncodeSaveGame();
      }
      for (int i = 0; i < UNREACHABLE_SAVE_KINDS; ++i) {
        const UnreachableSave& u = UNREACHABLE_SAVES[i];
        if (unreachable.count(u.file) != 0) continue;
        // An empty result means that the change does not apply to this position, so the kind is
        // tried again at the next one.
        std::string changed = u.change(EncodeSaveGame());
        if (!changed.empty()) unreachable[u.file] = std::move(changed);
      }
      AutoPlayerActs(f.game);
      f.table.ClearEvents();
    }
  }
  return saves;
}

// The counts must add up to 27, which with the down makes 28 dominoes, as in 21 + 1 + 5. This
// replaces the global game, so it must not be called while RealSaves is playing.
std::string Arranged(int playerHeld, int puterHeld, int pileLeft) {
  ArrangeGame(playerHeld, puterHeld, pileLeft);
  return EncodeSaveGame();
}

// Works on its own copy and stores a single byte, so a pass count of -1 and a score of 255 both
// become the byte 0xFF.
std::string With(std::string bytes, std::size_t offset, int value) {
  bytes[offset] = static_cast<char>(value);
  return bytes;
}

// Counts up to the first empty slot, so it is right only for a hand without gaps. The result is
// also the index of the first free slot.
int HeldByPlayer(const std::string& bytes) {
  int k = 0;
  while (k < HAND_SLOTS && bytes[HANDS + 2 * k + 1] != 0) ++k;
  return k;
}

// Moves every field of record `from` of arm 1 to record `to`.
std::string MoveArmRecord(std::string bytes, int from, int to) {
  // Swapping leaves in `from` what `to` held. With 5 records on the arm, moving record 4 to the
  // empty record 5 leaves record 4 empty, which is the gap wanted.
  for (int f = 0; f < 3; ++f) {
    std::swap(bytes[ArmFieldOffset(from, 1, f)], bytes[ArmFieldOffset(to, 1, f)]);
  }
  return bytes;
}

// Field 0 is the record's domino, and 0 there means that the record is empty.
int ArmOneLength(const std::string& bytes) {
  int n = 0;
  while (n < ARM_RECORDS && bytes[ArmFieldOffset(n, 1, 0)] != 0) ++n;
  return n;
}

// A domino of the player's swapped with the far record of arm 1, which it does not fit.
std::string BrokenLine(std::string bytes) {
  const int last = ArmOneLength(bytes) - 1;
  // A lone down has no neighbour that it could fail to fit.
  if (last < 1) return {};
  // Field 2 is the outward pip value of the record before the last. If it is 5, a held [1|5] is
  // passed over and a [2|4] is taken.
  const int open = bytes[ArmFieldOffset(last - 1, 1, 2)];
  for (int k = 0; k < HeldByPlayer(bytes); ++k) {
    const int d = bytes[HANDS + 2 * k + 1];
    if (g_pipLow[d] == open || g_pipHigh[d] == open) continue;
    // A swap keeps every domino in exactly one place, so the file does not also break the rule
    // against duplicates.
    std::swap(bytes[HANDS + 2 * k + 1], bytes[ArmFieldOffset(last, 1, 0)]);
    return bytes;
  }
  return {};
}

// The map is sorted by name, so the choice is the same on each run, but seed10 comes before seed2.
// The result is empty when no name matches.
std::string First(const std::map<std::string, std::string>& saves, const std::string& prefix) {
  for (const auto& [name, bytes] : saves) {
    if (name.starts_with(prefix)) return bytes;
  }
  return {};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s GOOD_FOLDER BAD_FOLDER\n", argv[0]);
    return 2;
  }
  GameFixture f;
  g_soundOn = 0;
  g_moveStep = 1.0;
  std::map<std::string, std::string> unreachable;
  const std::map<std::string, std::string> good = RealSaves(f, unreachable);
  // Each base save suits the rule to be broken: an empty line, a down that is no spinner, a
  // spinner with closed sides, side arms in use, and a long line.
  const std::string down = First(good, "before-down"), plain = First(good, "after-down");
  const std::string spinner = First(good, "spinner-2"), sides = First(good, "spinner-3-sides-l");
  const std::string late = First(good, "late-in-hand");
  std::string duplicate = late, gapInHand = late;
  const int held = HeldByPlayer(late);
  // Slot `held` is the first free one. With 3 held, slot 3 gets a second copy of slot 0's domino,
  // while the swap below moves that domino there and leaves slot 0 empty.
  duplicate[HANDS + 2 * held + 1] = late[HANDS + 1];
  std::swap(gapInHand[HANDS + 1], gapInHand[HANDS + 2 * held + 1]);
  // Entry 1 repeats entry 2, so one domino is in the pile order twice and another is gone from it.
  std::string badShuffle = With(late, PILE + 1, late[PILE + 2]);

  // Values sit just outside what is allowed where they can: the next draw is one below the first
  // draw or one past BONE_PILE_ENTRIES, which itself means an empty pile. The scores 250 and 255
  // are multiples of five, so unlike 7 they do not break the rule of fives.
  std::map<std::string, std::string> bad = {
      {"empty.dom", ""},
      {"short.dom", late.substr(0, SAVE_GAME_BYTES - 1)},
      {"long.dom", late + '\0'},
      {"domino-out-of-range.dom", With(late, HANDS + 1, DOMINO_COUNT + 1)},
      {"pip-out-of-range.dom", With(late, ArmFieldOffset(0, 1, 1), 7)},
      {"pile-not-a-shuffle.dom", badShuffle},
      {"next-draw-before-the-deal.dom", With(late, PILE_NEXT, FIRST_PILE_DRAW - 1)},
      {"next-draw-past-the-pile.dom", With(late, PILE_NEXT, BONE_PILE_ENTRIES + 1)},
      {"domino-in-two-places.dom", duplicate},
      {"gap-in-a-hand.dom", gapInHand},
      {"gap-in-an-arm.dom", MoveArmRecord(late, ArmOneLength(late) - 1, ArmOneLength(late))},
      {"line-does-not-connect.dom", BrokenLine(late)},
      {"pass-count-2.dom", With(late, PASS_COUNT, 2)},
      {"pass-count-negative.dom", With(late, PASS_COUNT, -1)},
      {"downs-next-neither-side.dom", With(late, PUTER_DOWNS_NEXT, 2)},
      {"score-not-fives.dom", With(late, PLAYER_SCORE, 7)},
      {"finished-puter-250.dom", With(late, PUTER_SCORE, 250)},
      {"finished-player-255.dom", With(late, PLAYER_SCORE, 255)},
      {"empty-line-spinner-1.dom", With(down, SPINNER_STATE, 1)},
      {"empty-line-spinner-2.dom", With(down, SPINNER_STATE, 2)},
      {"empty-line-side-arms-open.dom", With(down, SPINNER_STATE, 3)},
      {"spinner-without-a-double.dom", With(plain, SPINNER_STATE, 2)},
      {"double-without-spinner.dom", With(spinner, SPINNER_STATE, 0)},
      {"side-arms-laid-before-open.dom", With(sides, SPINNER_STATE, 2)},
      {"spinner-state-4.dom", With(spinner, SPINNER_STATE, 4)},
      {"hand-of-21-with-pile-left.dom", Arranged(21, 1, 5)},
      {"hand-could-fill-before-the-pile-is-empty.dom", Arranged(1, 12, 14)},
      {"puter-gone-out.dom", Arranged(21, 0, 6)},
  };

  // A change that no moment of seeded play suits is made to the arranged game: Puter's down
  // alone on the line and the pile drawn by the player.
  for (int i = 0; i < UNREACHABLE_SAVE_KINDS; ++i) {
    const UnreachableSave& u = UNREACHABLE_SAVES[i];
    if (unreachable.count(u.file) != 0) continue;
    std::string changed = u.change(Arranged(21, 6, 0));
    if (!changed.empty()) unreachable[u.file] = std::move(changed);
  }
  // Kinds that no position suited count as failures. This has to come before the merge, which
  // moves the entries out of `unreachable` and would make its size useless.
  int failures = UNREACHABLE_SAVE_KINDS - static_cast<int>(unreachable.size());
  bad.merge(unreachable);
  for (const auto& [name, bytes] : good) {
    if (!Opens(bytes)) std::fprintf(stderr, "real save %s does not open\n", name.c_str());
    // A save that does not open is not written, and it counts once, since the second test is then
    // skipped. The loop over the bad files does the same the other way round.
    failures += !Opens(bytes) || !Write(std::string(argv[1]) + "/" + name, bytes);
  }
  for (const auto& [name, bytes] : bad) {
    if (Opens(bytes)) std::fprintf(stderr, "bad file %s opens\n", name.c_str());
    failures += Opens(bytes) || !Write(std::string(argv[2]) + "/" + name, bytes);
  }
  if (!Opens(Arranged(21, 6, 0))) ++failures;  // the arranged game itself is good
  std::printf("%zu real saves, %zu bad files, %d failures\n", good.size(), bad.size(), failures);
  // Failed checks or writes give 1, and a wrong command line gives 2.
  return failures == 0 ? 0 : 1;
}
