#pragma once
// The settings file: profile reading and writing on an INI file, with the Windows rules of
// profile_text.h. Reading never fails: a missing or unreadable file, section or key gives the
// default, and so does anything that is not a regular file of settings' size (nothing blocks).
// Writing rewrites the whole file through a temporary file in the same folder, so a failed write
// leaves the old file as it was; it reports failure with a reason, never throws.
#include <string>
#include <string_view>

#include "platform/core/result.h"

namespace profile {

// Where the game keeps its settings: $XDG_CONFIG_HOME/pivra/pivra.ini, or
// ~/.config/pivra/pivra.ini when that is unset or not an absolute path.
std::string SettingsPath();

// The leading integer of the key's value (0 when it does not start with a number); the
// default only when the file, the section or the key is missing.
int GetProfileInt(const std::string& file, std::string_view section, std::string_view key,
                  int defaultValue);

// The key's value with the blanks around it trimmed; the default only when it is missing.
std::string GetProfileString(const std::string& file, std::string_view section,
                             std::string_view key, std::string_view defaultValue);

// Sets one key and keeps every other line of the file. The file and its folder are created
// when missing. S_OK on success; a failure code with `error` saying why otherwise (the file is
// then unchanged): a folder, a device or a pipe in its place is never written.
HRESULT WriteProfileString(const std::string& file, std::string_view section, std::string_view key,
                           std::string_view value, std::string& error);

// The same with the integer written in decimal.
HRESULT WriteProfileInt(const std::string& file, std::string_view section, std::string_view key,
                        int value, std::string& error);

}  // namespace profile
