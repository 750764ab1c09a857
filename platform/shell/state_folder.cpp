/*
 * Works out the state path afresh from the environment on each call and creates the folder, with
 * its missing parents, on request.
 */
#include "platform/shell/state_folder.h"

#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace shell {

std::string StateFolder() {
  const char* state = std::getenv("XDG_STATE_HOME");
  // An empty value fails this test too, so it also falls back to HOME.
  if (state != nullptr && std::string_view(state).starts_with('/')) {
    return std::string(state) + "/pivra";
  }
  const char* home = std::getenv("HOME");
  return std::string(home != nullptr ? home : "") + "/.local/state/pivra";
}

bool MakeStateFolder(std::string& error) {
  std::error_code ec;
  std::filesystem::create_directories(StateFolder(), ec);
  if (ec) error = ec.message();
  return !ec;
}

}  // namespace shell
