// libFuzzer target: writing one key into any settings text changes that key's line alone.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "fuzz/settings_check.h"

namespace {

// One folder per run, removed when libFuzzer exits.
struct Folder {
  Folder() {
    char name[] = "/tmp/pivra-settings-fuzz-XXXXXX";
    if (!mkdtemp(name)) {
      std::perror("settings_fuzzer: mkdtemp");
      std::abort();
    }
    path = name;
  }
  ~Folder() { std::filesystem::remove_all(path); }
  std::string path;
};

const std::string& SettingsFile() {
  static const Folder folder;
  static const std::string file = folder.path + "/pivra.ini";
  return file;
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
