// The fuzzers' checks over the committed corpora, on every build: the saves and settings texts
// the fuzzers start from must pass, and the known bad saves must be refused.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "fuzz/history_check.h"
#include "fuzz/open_check.h"
#include "fuzz/settings_check.h"
#include "platform/core/atomic_file.h"
#include "tests/savegame/unreachable_saves.h"

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> FilesIn(const char* folder) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(fs::path(PIVRA_SOURCE_DIR) / folder)) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

std::string Bytes(const fs::path& path) {
  std::string bytes;
  EXPECT_TRUE(core::ReadWholeFile(path.string(), bytes)) << path;
  return bytes;
}

TEST(FuzzReplay, RealSavesOpenAndPlayToTheirEnd) {
  const std::vector<fs::path> files = FilesIn("tests/savegame/corpus");
  ASSERT_FALSE(files.empty());
  for (const fs::path& file : files) {
    const OpenOutcome outcome = CheckOpen(Bytes(file));
    EXPECT_TRUE(outcome.accepted) << file.filename();
    EXPECT_EQ(outcome.broken, "") << file.filename();
    EXPECT_GT(outcome.actions, 0) << file.filename();
  }
}

TEST(FuzzReplay, BadSavesAreRefused) {
  const std::vector<fs::path> files = FilesIn("tests/savegame/bad");
  ASSERT_FALSE(files.empty());
  for (const fs::path& file : files) {
    EXPECT_FALSE(CheckOpen(Bytes(file)).accepted) << file.filename();
  }
}

// After opening, every hand is dealt from a shuffle of its own, as in the game.
TEST(FuzzReplay, EachHandAfterOpeningIsDealtAnew) {
  int dealtAfter = 0;
  for (const fs::path& file : FilesIn("tests/savegame/corpus")) {
    const OpenOutcome outcome = CheckOpen(Bytes(file));
    for (std::size_t i = 2; i < outcome.deals.size(); ++i) {
      EXPECT_NE(outcome.deals[i], outcome.deals[i - 1]) << file.filename() << ", hand " << i;
    }
    dealtAfter += static_cast<int>(outcome.deals.size()) - 1;
  }
  EXPECT_GT(dealtAfter, 100) << "hands dealt after opening, over the corpus";
}

// The fuzzer's own rules of how a game comes about hold for every real save and fail for every
// known bad file of a state no play leaves.
TEST(FuzzReplay, TheFuzzersHistoryRulesTellRealSavesFromUnreachableOnes) {
  for (const fs::path& file : FilesIn("tests/savegame/corpus")) {
    EXPECT_EQ(HistoryCannotLeave(Bytes(file)), "") << file.filename();
  }
  for (int i = 0; i < UNREACHABLE_SAVE_KINDS; ++i) {
    const fs::path file =
        fs::path(PIVRA_SOURCE_DIR) / "tests/savegame/bad" / UNREACHABLE_SAVES[i].file;
    EXPECT_NE(HistoryCannotLeave(Bytes(file)), "") << file.filename();
  }
}

// Each seed as the fuzzer reads it, then its text with each of these writes.
TEST(FuzzReplay, SettingsWritesKeepEveryOtherLine) {
  struct Choice {
    const char *section, *key, *value;
  };
  const Choice choices[] = {
      {"pivra", "speed", "7.5"},   {"PIVRA", " Speed ", "  12  "},   {"pivra", "newkey", ""},
      {"pivra", "sound", "0"},     {"Elsewhere", "Key", "value"},    {"pivra", "bad=key", "1"},
      {"bad]section", "key", "1"}, {"pivra", "speed", "two\nlines"},
  };
  // A folder of this run's own: another suite may replay the same corpus at the same time.
  std::string folder = (fs::temp_directory_path() / "pivra-replay-XXXXXX").string();
  ASSERT_NE(::mkdtemp(folder.data()), nullptr);
  const fs::path path = fs::path(folder) / "settings.ini";
  const std::vector<fs::path> files = FilesIn("tests/settings/corpus");
  ASSERT_FALSE(files.empty());
  for (const fs::path& file : files) {
    const SettingsCase seed = SplitSettingsInput(Bytes(file));
    EXPECT_EQ(CheckSettingsWrite(seed, path.string()), "") << file.filename();
    for (const Choice& c : choices) {
      const SettingsCase write{seed.text, c.section, c.key, c.value};
      EXPECT_EQ(CheckSettingsWrite(write, path.string()), "")
          << file.filename() << ": [" << c.section << "] " << c.key << "=" << c.value;
    }
  }
  fs::remove_all(folder);
}

}  // namespace
