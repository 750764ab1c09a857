/*
 * Writes one key into a settings text through the profile writer and judges the outcome from the
 * file's bytes, with its own line splitting and name matching. CheckSettingsWrite stores the text,
 * has the key written and reads the file back; an entry that may be written must also read back
 * through the profile reader. CompareLines then cuts both texts into lines, drops their common
 * start and end, and accepts only a few shapes of what is left. Both return an empty string for
 * success, otherwise what broke.
 */
#include "fuzz/settings_check.h"

#include <fstream>
#include <vector>

#include "platform/core/atomic_file.h"
#include "platform/shell/profile.h"
#include "platform/shell/profile_text.h"

namespace {

// A line is its bytes up to and including its ending: LF, CRLF or a lone CR. Only the last
// line of a file can have no ending.
struct Line {
  // Views into the text given to Lines, which must outlive them. The ending counts in equality, so
  // LF turned into CRLF is a changed line.
  std::string_view content, ending;
  bool operator==(const Line&) const = default;
};

std::vector<Line> Lines(std::string_view text) {
  std::vector<Line> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) {
      lines.push_back({text.substr(start), {}});
      break;
    }
    // compare clamps at the end of the text, so a CR as the last byte gets width 1.
    std::size_t width = text.compare(end, 2, "\r\n") == 0 ? 2 : 1;
    lines.push_back({text.substr(start, end - start), text.substr(end, width)});
    start = end + width;
  }
  return lines;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

bool SameName(std::string_view a, std::string_view b) {
  a = Trim(a);
  b = Trim(b);
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// A key line of this key name; with `value`, one that also holds that value.
bool IsKeyLine(const Line& line, std::string_view key, const std::string_view* value) {
  // The first '=' splits the line, so the value may hold more of them: speed=a=b has the value
  // a=b.
  const std::size_t equals = line.content.find('=');
  if (equals == std::string_view::npos || !SameName(line.content.substr(0, equals), key))
    return false;
  return !value || Trim(line.content.substr(equals + 1)) == Trim(*value);
}

bool IsSectionLine(const Line& line, std::string_view section) {
  std::string_view c = Trim(line.content);
  if (!c.starts_with('[')) return false;
  c.remove_prefix(1);
  return SameName(c.substr(0, c.find(']')), section);
}

// Empty when `after` is `before` with the key's line replaced, or a key line inserted, or a
// section with the key appended; the last line may gain an ending, nothing else changes.
std::string CompareLines(std::string_view before, std::string_view after, const SettingsCase& c) {
  const std::vector<Line> b = Lines(before), a = Lines(after);
  std::size_t prefix = 0, suffix = 0;
  while (prefix < b.size() && prefix < a.size() && b[prefix] == a[prefix]) ++prefix;
  // The suffix must not reach into the prefix: with repeated lines both could claim the same one,
  // and the ranges below would cross.
  while (suffix + prefix < b.size() && suffix + prefix < a.size() &&
         b[b.size() - 1 - suffix] == a[a.size() - 1 - suffix])
    ++suffix;
  const std::vector<Line> gone(b.begin() + prefix, b.end() - suffix);
  std::vector<Line> added(a.begin() + prefix, a.end() - suffix);
  const std::string_view value = c.value;
  const std::string where = " at line " + std::to_string(prefix + 1);

  if (gone.empty() && added.empty()) return {};
  if (gone.size() == 1 && added.size() == 1 && gone[0].ending == added[0].ending &&
      IsKeyLine(gone[0], c.key, nullptr)) {
    return IsKeyLine(added[0], c.key, &value) ? "" : "the key line was rewritten wrong" + where;
  }
  // The old last line, if it had no ending, may gain one before the new lines.
  if (gone.size() == 1 && prefix + 1 == b.size() && gone[0].ending.empty() && !added.empty() &&
      added[0].content == gone[0].content && !added[0].ending.empty()) {
    // Adding a key after an unended a=1 leaves two added lines, a=1 with its ending and the key
    // line; dropping the first leaves the key line to judge.
    added.erase(added.begin());
  } else if (!gone.empty()) {
    return "a line other than the key's changed" + where;
  }
  for (const Line& line : added) {
    if (line.ending.empty()) return "a new line has no line ending" + where;
  }
  if (added.size() == 1 && IsKeyLine(added[0], c.key, &value)) return {};
  // A suffix of 0 means no old line follows, so a new section passes only at the end of the file.
  if (added.size() == 2 && suffix == 0 && IsSectionLine(added[0], c.section) &&
      IsKeyLine(added[1], c.key, &value))
    return {};
  return "lines other than the key's were added" + where;
}

}  // namespace

SettingsCase SplitSettingsInput(std::string_view input) {
  SettingsCase c{{}, "pivra", "speed", "5.0"};
  std::string* fields[] = {&c.text, &c.section, &c.key, &c.value};
  for (std::string* field : fields) {
    // Without a NUL the field takes all the rest and later fields keep their defaults; a field
    // present but empty replaces its default.
    const std::size_t nul = input.find('\0');
    *field = std::string(input.substr(0, nul));
    if (nul == std::string_view::npos) break;
    input.remove_prefix(nul + 1);
  }
  return c;
}

std::string JoinSettingsInput(const SettingsCase& c) {
  return c.text + '\0' + c.section + '\0' + c.key + '\0' + c.value;
}

std::string CheckSettingsWrite(const SettingsCase& c, const std::string& path) {
  {
    // The block closes the stream, so the text is flushed before the profile writer opens the
    // file.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(c.text.data(), static_cast<std::streamsize>(c.text.size()));
    if (!out) return "cannot write " + path;
  }
  std::string error;
  const HRESULT hr = profile::WriteProfileString(path, c.section, c.key, c.value, error);
  std::string after;
  if (!core::ReadWholeFile(path, after)) return "cannot read " + path + " back";
  const bool writable = profile::CheckProfileEntry(c.section, c.key, c.value).empty();
  if (!writable) {
    if (SUCCEEDED(hr)) return "a key line that cannot be written was written";
    return after == c.text ? "" : "a refused write changed the file";
  }
  if (FAILED(hr)) return "the write failed: " + error;
  // Returned when the key is not found, which keeps a missing key apart from one with an empty
  // value.
  const std::string missing = "\x01(missing)";
  const std::string read = profile::GetProfileString(path, c.section, c.key, missing);
  if (read != Trim(c.value)) return "the key reads back as '" + read + "'";
  return CompareLines(c.text, after, c);
}
