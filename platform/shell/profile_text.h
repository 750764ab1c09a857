#pragma once
// The settings file's text, read and edited with the Windows profile rules: a section line is
// a name in square brackets, a key line is `name=value`; a line ends at LF, CRLF or a lone CR;
// section and key names match without regard to case and to the blanks around them; only the first
// section of a name and the first key of a name in it count. Every line an edit does not touch is
// kept byte for byte.
#include <optional>
#include <string>
#include <string_view>

namespace profile {

// The value of the key (blanks around it trimmed), or nothing when the section or the key is
// missing. An empty value is a value.
std::optional<std::string> FindProfileValue(std::string_view text, std::string_view section,
                                            std::string_view key);

// The text with the key set to the value: the first matching key line of the first matching
// section gets the new value; a missing key is added after the section's last key line; a
// missing section is added at the end. New lines use the text's own line ending.
std::string SetProfileValue(std::string_view text, std::string_view section, std::string_view key,
                            std::string_view value);

// The profile integer of a value: an optional sign and the digits that follow it; text
// without a leading number reads 0. Values beyond the int range saturate.
int LeadingInteger(std::string_view value);

// Empty when the names and value can be written as one key line; otherwise why not.
std::string CheckProfileEntry(std::string_view section, std::string_view key,
                              std::string_view value);

}  // namespace profile
