#include "platform/shell/profile.h"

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

// A settings file is a few lines; anything far longer is not one to read or rewrite.
constexpr std::size_t MOST_SETTINGS_BYTES = 1 << 20;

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
  if (core::ReadRegularFile(file, MOST_SETTINGS_BYTES, text) != core::ReadResult::READ)
    return std::nullopt;
  return FindProfileValue(text, section, key);
}

// Reads the file that a write is about to replace. A missing file is empty; a file that exists
// but cannot be read, or is no settings file (a folder, a device, a pipe, something far too long),
// must not be replaced by one holding only the new key.
bool ReadForRewrite(const std::string& file, std::string& text, std::string& error) {
  switch (core::ReadRegularFile(file, MOST_SETTINGS_BYTES, text)) {
    case core::ReadResult::READ:
    case core::ReadResult::MISSING:
      return true;
    case core::ReadResult::NOT_REGULAR:
      error = "cannot read " + file + ": not a regular file";
      return false;
    case core::ReadResult::TOO_LONG:
      error =
          "cannot read " + file + ": longer than " + std::to_string(MOST_SETTINGS_BYTES) + " bytes";
      return false;
    case core::ReadResult::FAILED:
      break;
  }
  error = "cannot read " + file + ": " + std::strerror(errno);
  return false;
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
