#pragma once
// The saved game: exactly 417 bytes, every field the low 8 bits of a game value, no header.
//
//   0   336  line of play: 28 rows of 12 bytes; row i holds domino, nearEnd, farEnd of record i
//            of arm 1, arm 2, arm 3 and arm 4, in that order
//   336  42  hands: pair k is Puter's slot k, then the player's slot k
//   378  29  bone pile entries 0..28
//   407   1  Puter's score      408  1  player's score     409  1  Puter downs next
//   410   1  pass count         411  1  spinner state      412  4  open ends of arms 1..4
//   416   1  next bone-pile entry
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/rules/state.h"

constexpr std::size_t SAVE_GAME_BYTES = 417;

// The fields of a saved game, each widened from a signed byte.
struct SaveGameRecord {
  struct Entry {
    int domino, nearEnd, farEnd;
  };
  Entry arms[ARM_COUNT][ARM_RECORDS];
  int puterHand[HAND_SLOTS];
  int playerHand[HAND_SLOTS];
  int bonePile[BONE_PILE_ENTRIES];
  int puterScore, playerScore;  // 0..255: a score above 255 comes back reduced by 256
  int puterDownsNext, passCount, spinnerState;
  int openEnd[ARM_COUNT];
  int bonePileNext;
};

// Offset of field f (0 domino, 1 nearEnd, 2 farEnd) of record i of arm a (1..4).
constexpr std::size_t ArmFieldOffset(int i, int a, int f) {
  return static_cast<std::size_t>(12 * i + 3 * (a - 1) + f);
}

// The game state as it is, whatever the game's phase.
std::string EncodeSaveGame();

// Reads the bytes of a file; false, and `record` untouched, unless they describe a game in
// progress that play can go on from, as a deal and plays leave it on the player's move (see the
// checks in the source and deal_and_play.h).
bool DecodeSaveGame(std::string_view bytes, SaveGameRecord& record);
