#pragma once
// Real saves changed in one thing into states that no deal and no sequence of plays leaves on
// the player's move, one kind per rule Open keeps about how a game comes about. The tests check
// that Open refuses each, and the corpus tool writes them as known bad files.
#include <string>

struct UnreachableSave {
  const char* file;  // its name among the known bad files
  const char* why;
  // The change, made to the save of the game as it stands on the player's move; empty when this
  // moment of play has nothing the change can apply to.
  std::string (*change)(std::string save);
};

extern const UnreachableSave UNREACHABLE_SAVES[];
extern const int UNREACHABLE_SAVE_KINDS;
