#include "platform/shell/profile.h"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <vector>

#include "platform/core/atomic_file.h"
#include "platform/shell/profile_text.h"

namespace profile {
namespace {

std::string HomeFolder() {
  const char* home = std::getenv("HOME");
  if (home && *home) return home;
  // Without HOME, ask the password database; sysconf gives no size on some systems.
  long hint = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(hint > 0 ? static_cast<std::size_t>(hint) : 16384);
  passwd entry;
  passwd* found = nullptr;
  if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
      found->pw_dir)
    return found->pw_dir;
  return ".";
}

std::optional<std::string> ReadValue(const std::string& file, std::string_view section,
                                     std::string_view key) {
  std::string text;
  if (!core::ReadWholeFile(file, text)) return std::nullopt;
  return FindProfileValue(text, section, key);
}

// Reads the file that a write is about to replace. A missing file is empty; a file that exists
// but cannot be read must not be replaced by one holding only the new key.
bool ReadForRewrite(const std::string& file, std::string& text, std::string& error) {
  int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return true;
    error = "cannot read " + file + ": " + std::strerror(errno);
    return false;
  }
  char chunk[4096];
  for (;;) {
    ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      error = "cannot read " + file + ": " + std::strerror(errno);
      ::close(fd);
      return false;
    }
    if (n == 0) break;
    text.append(chunk, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return true;
}

}  // namespace

std::string SettingsPath() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  std::string folder =
      (config && config[0] == '/') ? std::string(config) : HomeFolder() + "/.config";
  return folder + "/pivra/pivra.ini";
}

int GetProfileInt(const std::string& file, std::string_view section, std::string_view key,
                  int defaultValue) {
  std::optional<std::string> value = ReadValue(file, section, key);
  return value ? LeadingInteger(*value) : defaultValue;
}

std::string GetProfileString(const std::string& file, std::string_view section,
                             std::string_view key, std::string_view defaultValue) {
  std::optional<std::string> value = ReadValue(file, section, key);
  return value ? *value : std::string(defaultValue);
}

HRESULT WriteProfileString(const std::string& file, std::string_view section, std::string_view key,
                           std::string_view value, std::string& error) {
  error = CheckProfileEntry(section, key, value);
  if (!error.empty()) return E_INVALIDARG;
  std::string text;
  if (!ReadForRewrite(file, text, error)) return E_FAIL;

  std::filesystem::path folder = std::filesystem::path(file).parent_path();
  std::error_code ec;
  if (!folder.empty() && !std::filesystem::is_directory(folder, ec)) {
    std::filesystem::create_directories(folder, ec);
    if (ec) {
      error = "cannot create the folder " + folder.string() + ": " + ec.message();
      return E_FAIL;
    }
  }
  if (!core::WriteFileAtomically(file, SetProfileValue(text, section, key, value), error)) {
    error = file + ": " + error;
    return E_FAIL;
  }
  return S_OK;
}

HRESULT WriteProfileInt(const std::string& file, std::string_view section, std::string_view key,
                        int value, std::string& error) {
  return WriteProfileString(file, section, key, std::to_string(value), error);
}

}  // namespace profile
