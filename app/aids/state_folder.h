#pragma once
// Where the game keeps what the player did not write (a kept game, the statistics):
// $XDG_STATE_HOME/pivra, or ~/.local/state/pivra when that is unset or not an absolute path.
// Never pivra.ini's folder.
#include <string>

std::string StateFolder();
// The folder made when missing; false, with `error` saying why, when it cannot be.
bool MakeStateFolder(std::string& error);
