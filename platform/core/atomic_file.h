#pragma once
// Writing a file so that a failure never leaves a half-written file in place of a good one: the
// bytes go to a temporary file in the same folder, which is then renamed over the target.
#include <string>
#include <string_view>

namespace core {

// True on success; on failure `error` says why and the target is as it was.
bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string& error);

// True when the whole file was read into `bytes`; false when it cannot be opened or read.
bool ReadWholeFile(const std::string& path, std::string& bytes);

}  // namespace core
