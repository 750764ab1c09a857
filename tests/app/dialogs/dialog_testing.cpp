/*
 * Gives each dialog test a temporary settings and state folder by redirecting the XDG variables,
 * and reads the settings file independently of the program's own profile code. SetUp must run
 * before any path is asked for, and TearDown puts the variables back.
 */
#include "dialog_testing.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/rules/state.h"
#include "platform/shell/profile.h"

namespace {

// For " ab\r" the first kept index is 1 and the last 2, so two characters are taken. Blank text
// returns early, as npos is no valid start for substr.
std::string Trim(const std::string& s) {
  const auto first = s.find_first_not_of(" \t\r");
  if (first == std::string::npos) return "";
  return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

std::string Lower(std::string s) {
  // The lambda takes unsigned char because tolower is undefined for negative values.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

}  // namespace

IniFile ReadIni(const std::string& path) {
  IniFile ini;
  std::ifstream in(path);
  std::string line, section;
  while (std::getline(in, line)) {
    ini.lines.push_back(line);
    const std::string t = Trim(line);
    // The size check protects front() and back() on an empty line and keeps size() - 2 from
    // wrapping.
    if (t.size() >= 2 && t.front() == '[' && t.back() == ']') {
      section = Lower(Trim(t.substr(1, t.size() - 2)));
    } else if (const auto eq = t.find('='); eq != std::string::npos) {
      const std::string key = section + "." + Lower(Trim(t.substr(0, eq)));
      // emplace keeps the first of two equal keys. "Speed = 4." under "[Pivra]" becomes
      // "pivra.speed" with "4.".
      ini.values.emplace(key, Trim(t.substr(eq + 1)));
    }
  }
  return ini;
}

void DialogTest::SetUp() {
  ASSERT_TRUE(configHome.isValid());
  savedConfigHome = qgetenv("XDG_CONFIG_HOME");
  qputenv("XDG_CONFIG_HOME", configHome.path().toLocal8Bit());
  // The statistics and a kept game go to the test's folder too.
  savedStateHome = qgetenv("XDG_STATE_HOME");
  qputenv("XDG_STATE_HOME", (configHome.path() + QStringLiteral("/state")).toLocal8Bit());
  ResetGameState();
  g_moveStep = 0.5;
  g_dominoSet = 1;
  g_backgroundChoice = 1;
  g_soundOn = 1;
}

void DialogTest::TearDown() {
  qputenv("XDG_CONFIG_HOME", savedConfigHome);
  qputenv("XDG_STATE_HOME", savedStateHome);
}

void DialogTest::WriteSettings(const std::string& text) {
  const std::filesystem::path path = profile::SettingsPath();
  std::filesystem::create_directories(path.parent_path());
  // The temporary stream closes at the end of the statement, so the text is on file before the
  // code under test reads it.
  std::ofstream(path, std::ios::binary) << text;
}

IniFile DialogTest::Settings() const {
  return ReadIni(profile::SettingsPath());
}

std::string DialogTest::SettingsText() const {
  std::ifstream in(profile::SettingsPath(), std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}
