#include "platform/shell/profile_text.h"

#include <cassert>
#include <climits>
#include <vector>

namespace profile {
namespace {

// One line of the text: where it starts, its length without the line ending, and the length
// of the ending (0 for a last line without one). A line ends at LF, at CRLF or at a lone CR.
struct Line {
  std::size_t start;
  std::size_t length;
  std::size_t ending;
};

std::vector<Line> SplitLines(std::string_view text) {
  std::vector<Line> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) {
      lines.push_back({start, text.size() - start, 0});
      break;
    }
    std::size_t ending =
        (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ? 2 : 1;
    lines.push_back({start, end - start, ending});
    start = end + ending;
  }
  return lines;
}

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

char Lower(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameName(std::string_view a, std::string_view b) {
  a = Trim(a);
  b = Trim(b);
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Lower(a[i]) != Lower(b[i])) return false;
  }
  return true;
}

// The content of a line, without a byte-order mark at the very start of the file.
std::string_view Content(std::string_view text, const Line& line) {
  std::string_view content = text.substr(line.start, line.length);
  if (line.start == 0 && content.starts_with("\xEF\xBB\xBF")) content.remove_prefix(3);
  return content;
}

// The section name of a section line, or nothing for any other line.
std::optional<std::string_view> SectionName(std::string_view content) {
  content = Trim(content);
  if (!content.starts_with('[')) return std::nullopt;
  content.remove_prefix(1);
  return content.substr(0, content.find(']'));
}

// Where the key lines of the first matching section are: the section line's index and the
// index one past its last line, or nothing when the section is missing.
struct SectionSpan {
  std::size_t header;
  std::size_t end;
};

std::optional<SectionSpan> FindSection(std::string_view text, const std::vector<Line>& lines,
                                       std::string_view section) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::optional<std::string_view> name = SectionName(Content(text, lines[i]));
    if (!name || !SameName(*name, section)) continue;
    std::size_t end = i + 1;
    while (end < lines.size() && !SectionName(Content(text, lines[end]))) ++end;
    return SectionSpan{i, end};
  }
  return std::nullopt;
}

// The position of the '=' of a key line with this key name, or npos.
std::size_t KeyEquals(std::string_view content, std::string_view key) {
  std::size_t equals = content.find('=');
  if (equals == std::string_view::npos) return equals;
  return SameName(content.substr(0, equals), key) ? equals : std::string_view::npos;
}

// The ending of the text's first ended line; LF for a text that has none.
std::string_view LineEndingOf(std::string_view text, const std::vector<Line>& lines) {
  for (const Line& line : lines) {
    if (line.ending != 0) return text.substr(line.start + line.length, line.ending);
  }
  return "\n";
}

}  // namespace

std::optional<std::string> FindProfileValue(std::string_view text, std::string_view section,
                                            std::string_view key) {
  std::vector<Line> lines = SplitLines(text);
  std::optional<SectionSpan> span = FindSection(text, lines, section);
  if (!span) return std::nullopt;
  for (std::size_t i = span->header + 1; i < span->end; ++i) {
    std::string_view content = Content(text, lines[i]);
    std::size_t equals = KeyEquals(content, key);
    if (equals != std::string_view::npos) return std::string(Trim(content.substr(equals + 1)));
  }
  return std::nullopt;
}

std::string SetProfileValue(std::string_view text, std::string_view section, std::string_view key,
                            std::string_view value) {
  assert(CheckProfileEntry(section, key, value).empty());
  const std::vector<Line> lines = SplitLines(text);
  const std::string_view ending = LineEndingOf(text, lines);
  const std::string keyLine = std::string(key) + "=" + std::string(value);
  std::string out;
  out.reserve(text.size() + keyLine.size() + section.size() + 8);

  std::optional<SectionSpan> span = FindSection(text, lines, section);
  if (!span) {
    out.append(text);
    if (!lines.empty() && lines.back().ending == 0) out.append(ending);
    out.append("[").append(section).append("]").append(ending);
    out.append(keyLine).append(ending);
    return out;
  }

  // Replace the value of the first matching key line, keeping its key as written and the
  // blanks after its '='.
  for (std::size_t i = span->header + 1; i < span->end; ++i) {
    const Line& line = lines[i];
    std::string_view content = Content(text, line);
    std::size_t equals = KeyEquals(content, key);
    if (equals == std::string_view::npos) continue;
    std::size_t valueStart = equals + 1;
    while (valueStart < content.size() && IsBlank(content[valueStart])) ++valueStart;
    std::size_t replaceAt = line.start + line.length - content.size() + valueStart;
    out.append(text.substr(0, replaceAt));
    out.append(value);
    out.append(text.substr(line.start + line.length));
    return out;
  }

  // Add the key after the section's last key line, or right after the section line.
  std::size_t after = span->header;
  for (std::size_t i = span->header + 1; i < span->end; ++i) {
    if (Content(text, lines[i]).find('=') != std::string_view::npos) after = i;
  }
  const Line& anchor = lines[after];
  std::size_t insertAt = anchor.start + anchor.length + anchor.ending;
  out.append(text.substr(0, insertAt));
  if (anchor.ending == 0) out.append(ending);
  // The new line ends as the line it follows: a lone CR there is never followed by an LF, so
  // the new line's own cannot run into the next line's start and turn into a CRLF.
  out.append(keyLine).append(
      anchor.ending != 0 ? text.substr(anchor.start + anchor.length, anchor.ending) : ending);
  out.append(text.substr(insertAt));
  return out;
}

int LeadingInteger(std::string_view value) {
  value = Trim(value);
  bool negative = false;
  if (!value.empty() && (value.front() == '-' || value.front() == '+')) {
    negative = value.front() == '-';
    value.remove_prefix(1);
  }
  long long magnitude = 0;
  for (char c : value) {
    if (c < '0' || c > '9') break;
    magnitude = magnitude * 10 + (c - '0');
    if (magnitude > static_cast<long long>(INT_MAX) + 1)
      magnitude = static_cast<long long>(INT_MAX) + 1;
  }
  long long result = negative ? -magnitude : magnitude;
  if (result > INT_MAX) return INT_MAX;
  return static_cast<int>(result);
}

std::string CheckProfileEntry(std::string_view section, std::string_view key,
                              std::string_view value) {
  auto hasLineBreak = [](std::string_view s) {
    return s.find_first_of("\r\n") != std::string_view::npos;
  };
  if (Trim(section).empty() || hasLineBreak(section) || section.find(']') != std::string_view::npos)
    return "the section name cannot be written as a section line";
  if (Trim(key).empty() || hasLineBreak(key) || key.find('=') != std::string_view::npos ||
      Trim(key).starts_with('['))
    return "the key name cannot be written as a key line";
  if (hasLineBreak(value)) return "the value would not fit on one line";
  return {};
}

}  // namespace profile
