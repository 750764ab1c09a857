// libFuzzer target: any bytes opened as a saved game are refused, or give a consistent game
// that plays on to its end.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "fuzz/open_check.h"

namespace {

// How many inputs got past DecodeSaveGame, told when libFuzzer exits.
struct Tally {
  long runs = 0, accepted = 0, actions = 0;
  ~Tally() {
    std::fprintf(stderr,
                 "open_fuzzer: %ld inputs, %ld accepted and played to the end (%ld actions)\n",
                 runs, accepted, actions);
  }
} tally;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const OpenOutcome outcome = CheckOpen({reinterpret_cast<const char*>(data), size});
  if (!outcome.broken.empty()) {
    std::fprintf(stderr, "open_fuzzer: %s\n", outcome.broken.c_str());
    std::abort();
  }
  ++tally.runs;
  tally.accepted += outcome.accepted;
  tally.actions += outcome.actions;
  return 0;
}
