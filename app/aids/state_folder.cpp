/*
 * Works out the state folder from the environment on each call and creates it on request.
 */
#include "app/aids/state_folder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

std::string StateFolder() {
  const char* state = std::getenv("XDG_STATE_HOME");
  // XDG_STATE_HOME=/data gives /data/pivra; an empty or relative value falls through to HOME.
  if (state != nullptr && state[0] == '/') return std::string(state) + "/pivra";
  const char* home = std::getenv("HOME");
  return std::string(home != nullptr ? home : "") + "/.local/state/pivra";
}

bool MakeStateFolder(std::string& error) {
  std::error_code ec;
  // A folder that already exists is not an error, and missing parents are made too.
  std::filesystem::create_directories(StateFolder(), ec);
  if (ec) error = ec.message();
  return !ec;
}
