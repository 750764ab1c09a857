#pragma once
// Writing a file so that a failure never leaves a half-written file in place of a good one: the
// bytes go to a temporary file in the same folder, which is then renamed over the target.
// Input and output return errors for the caller to report; nothing here throws.
#include <string>
#include <string_view>

namespace core {

// Where the bytes wait until they are complete: an unnamed file where the filesystem has them,
// which a kill cannot leave behind, else a hidden named one. NAMED_ONLY forces the fallback.
enum class TempFile { UNNAMED_FIRST, NAMED_ONLY };

// True on success; on failure `error` says why and the target is as it was. A symbolic link is
// kept and the file it points to is replaced (or created); a file replaced keeps its permissions,
// and a target that is not a regular file (a folder, a device, a pipe) is not replaced. Temporary
// files that earlier saves into the same folder left behind when they were killed are removed.
bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string& error,
                         TempFile how = TempFile::UNNAMED_FIRST);

// What reading a file found. Only a regular file is read: a folder, a device or a pipe is never
// read and never waited on.
enum class ReadResult { READ, MISSING, NOT_REGULAR, TOO_LONG, FAILED };

// Reads the file into `bytes` when it is a regular file of at most `most` bytes; never more than
// `most` + 1 bytes are read. FAILED leaves errno saying why.
ReadResult ReadRegularFile(const std::string& path, std::size_t most, std::string& bytes);

// True when the whole file was read into `bytes`; false when it cannot be opened or read, or
// is not a regular file.
bool ReadWholeFile(const std::string& path, std::string& bytes);

}  // namespace core
