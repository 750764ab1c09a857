#pragma once
// The check a settings write must pass, shared by the fuzzer and the corpus replay: after one
// key is written, the key reads back with its value and every other line of the file is as it
// was, byte for byte.
#include <string>
#include <string_view>

struct SettingsCase {
  std::string text;  // the file before the write
  std::string section, key, value;
};

// The fuzz input: the file text, then NUL-separated section, key and value. A missing field
// takes the game's own choice ([pivra] speed=5.0), so a plain INI text is an input too.
SettingsCase SplitSettingsInput(std::string_view input);
std::string JoinSettingsInput(const SettingsCase& c);

// Writes `c.text` to `path`, sets the key with the profile writer and checks the result; empty
// when every check holds, otherwise what broke. A name or value the writer must refuse has to
// leave the file unchanged.
std::string CheckSettingsWrite(const SettingsCase& c, const std::string& path);
