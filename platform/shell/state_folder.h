#pragma once
// Where the game keeps what the player did not write down themselves (the window's last size, a
// kept game, the statistics):
// the XDG state folder, $XDG_STATE_HOME/pivra, by default ~/.local/state/pivra. Never the
// settings file, which holds only what Preferences sets.
#include <string>

namespace shell {

// The folder's path; it need not exist yet. A relative XDG_STATE_HOME is ignored, as the XDG
// base directory rules ask.
std::string StateFolder();
// The folder made when missing; false, with `error` saying why, when it cannot be.
bool MakeStateFolder(std::string& error);

}  // namespace shell
