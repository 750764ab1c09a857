// libFuzzer target: any bytes opened as a saved game are refused, or give a consistent game
// that plays on to its end.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "fuzz/open_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const OpenOutcome outcome = CheckOpen({reinterpret_cast<const char*>(data), size});
  if (!outcome.broken.empty()) {
    std::fprintf(stderr, "open_fuzzer: %s\n", outcome.broken.c_str());
    std::abort();
  }
  return 0;
}
