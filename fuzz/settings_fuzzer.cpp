// libFuzzer target: writing one key into any settings text changes that key's line alone.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz/settings_check.h"

namespace {

// One folder per run, removed by nobody: libFuzzer ends the process with _exit.
const std::string& SettingsFile() {
  static const std::string path = [] {
    char folder[] = "/tmp/pivra-settings-fuzz-XXXXXX";
    if (!mkdtemp(folder)) {
      std::perror("settings_fuzzer: mkdtemp");
      std::abort();
    }
    return std::string(folder) + "/pivra.ini";
  }();
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const SettingsCase c = SplitSettingsInput({reinterpret_cast<const char*>(data), size});
  const std::string broken = CheckSettingsWrite(c, SettingsFile());
  if (!broken.empty()) {
    std::fprintf(stderr, "settings_fuzzer: %s\n", broken.c_str());
    std::abort();
  }
  return 0;
}
