#pragma once
// What the dialog tests share: a settings folder of their own, a plain reader of the settings
// file, and the message boxes the code under test showed.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <map>
#include <string>
#include <vector>

#include "platform/shell/message_box.h"

// The settings file as plain lines and as "section.key" -> value, names in lower case.
struct IniFile {
  std::vector<std::string> lines;
  std::map<std::string, std::string> values;
};
IniFile ReadIni(const std::string& path);

class DialogTest : public testing::Test {
 protected:
  // A fresh settings folder (XDG_CONFIG_HOME), the game state reset, the settings as start-up
  // leaves them with no file, and message boxes recorded.
  void SetUp() override;
  void TearDown() override;

  // Writes the settings file (its folder is made).
  void WriteSettings(const std::string& text);
  IniFile Settings() const;
  std::string SettingsText() const;

  QTemporaryDir configHome;
  QByteArray savedConfigHome;
  QByteArray savedStateHome;
  std::vector<shell::MessageBoxCall> boxes;
  shell::ScopedMessageBoxHook boxHook{[this](const shell::MessageBoxCall& call) {
    boxes.push_back(call);
    return shell::IDOK;
  }};
};
