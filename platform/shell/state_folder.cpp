#include "platform/shell/state_folder.h"

#include <cstdlib>
#include <string_view>

namespace shell {

std::string StateFolder() {
  const char* state = std::getenv("XDG_STATE_HOME");
  if (state != nullptr && std::string_view(state).starts_with('/')) {
    return std::string(state) + "/pivra";
  }
  const char* home = std::getenv("HOME");
  return std::string(home != nullptr ? home : "") + "/.local/state/pivra";
}

}  // namespace shell
