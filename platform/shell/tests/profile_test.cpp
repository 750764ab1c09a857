/*
 * Runs the settings-file functions against real files in a temporary folder and looks at what is
 * left on disk. Reads must fall back to the caller's default when there is no usable file or key.
 * Writes must change just the key's line, or else report a reason and leave what was there as it
 * was. The fixture holds the folder, the file's path and the error text that the steps of a test
 * share. The last test drives the settings path through the environment variables of the process.
 */
#include "platform/shell/profile.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <mutex>
#include <string>
#include <thread>

namespace {

namespace fs = std::filesystem;

// Binary, so line endings are compared as they are. A file that cannot be opened reads as an empty
// string.
std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
  // The unnamed stream is closed at the end of the statement, so the bytes are in the file before
  // the next step reads it.
  std::ofstream(path, std::ios::binary) << bytes;
}

// A fresh folder per test, removed afterwards.
class ProfileFile : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "pivra-profile-XXXXXX").string();
    // Replaces the X's in place, so pattern holds the real folder name afterwards.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder = pattern;
    // Only a name so far; each test decides what, if anything, stands there.
    file = (folder / "pivra.ini").string();
  }
  void TearDown() override { fs::remove_all(folder); }

  // Names in the folder other than the settings file: a write must leave no temporary behind.
  int Strays() const {
    int n = 0;
    for (const auto& entry : fs::directory_iterator(folder)) n += entry.path() != fs::path(file);
    return n;
  }

  fs::path folder;
  std::string file;
  std::string error;
};

TEST_F(ProfileFile, AMissingFileGivesTheDefaults) {
  EXPECT_EQ(profile::GetProfileInt(file, "pivra", "domset", 1), 1);
  EXPECT_EQ(profile::GetProfileString(file, "pivra", "speed", "5.0"), "5.0");
}

TEST_F(ProfileFile, AFolderInPlaceOfTheFileGivesTheDefaults) {
  fs::create_directory(file);
  EXPECT_EQ(profile::GetProfileInt(file, "pivra", "sound", 1), 1);
}

TEST_F(ProfileFile, DefaultsOnlyWhenTheKeyIsMissing) {
  // A key that is present decides the result even when it holds no number: abc reads 0 and not the
  // default 5, 7.5 reads 7, and an empty value reads 0 as an integer and "" as a string.
  WriteBytes(file, "[Pivra]\nSound=0\nbkcolor=\nspeed=abc\ndomset=7.5\n");
  EXPECT_EQ(profile::GetProfileInt(file, "pivra", "sound", 1), 0);
  EXPECT_EQ(profile::GetProfileInt(file, "pivra", "bkcolor", 1), 0);
  EXPECT_EQ(profile::GetProfileInt(file, "pivra", "speed", 5), 0);
  EXPECT_EQ(profile::GetProfileInt(file, "pivra", "domset", 1), 7);
  EXPECT_EQ(profile::GetProfileString(file, "pivra", "bkcolor", "x"), "");
  EXPECT_EQ(profile::GetProfileString(file, "pivra", "speed", "5.0"), "abc");
  EXPECT_EQ(profile::GetProfileInt(file, "pivra", "missing", 42), 42);
  EXPECT_EQ(profile::GetProfileInt(file, "other", "sound", 42), 42);
}

TEST_F(ProfileFile, WritingOneKeyKeepsEveryOtherLineByteForByte) {
  WriteBytes(file, "; kept\r\n[window]\r\nx=3\r\n\r\n[pivra]\r\nspeed = 5.0\r\nsound=1\r\n");
  // The names differ in case from those in the file. The line must keep the file's own spelling
  // and the blanks around the equals sign, with only 5.0 becoming 7.
  ASSERT_EQ(profile::WriteProfileString(file, "PIVRA", "SPEED", "7.", error), S_OK) << error;
  EXPECT_EQ(ReadBytes(file),
            "; kept\r\n[window]\r\nx=3\r\n\r\n[pivra]\r\nspeed = 7.\r\nsound=1\r\n");
  // A key not there yet goes after the section's last key, with the CRLF the rest of the text
  // uses.
  ASSERT_EQ(profile::WriteProfileInt(file, "pivra", "domset", 3, error), S_OK) << error;
  EXPECT_EQ(ReadBytes(file),
            "; kept\r\n[window]\r\nx=3\r\n\r\n[pivra]\r\nspeed = 7.\r\nsound=1\r\ndomset=3\r\n");
  EXPECT_EQ(profile::GetProfileInt(file, "pivra", "domset", 1), 3);
  EXPECT_EQ(Strays(), 0);
}

TEST_F(ProfileFile, AWriteCreatesTheFileAndItsFolders) {
  // Neither a nor a/pivra exists yet, so two levels of folders have to be made.
  std::string nested = (folder / "a" / "pivra" / "pivra.ini").string();
  ASSERT_EQ(profile::WriteProfileInt(nested, "pivra", "bkcolor", 4, error), S_OK) << error;
  EXPECT_EQ(ReadBytes(nested), "[pivra]\nbkcolor=4\n");
}

TEST_F(ProfileFile, AFolderThatCannotBeMadeIsReportedWithAReason) {
  // A plain file stands where the path needs a folder, so creating the folder must fail, whoever
  // runs the test.
  WriteBytes(folder / "plain-file", "x");
  std::string blocked = (folder / "plain-file" / "pivra.ini").string();
  EXPECT_TRUE(FAILED(profile::WriteProfileInt(blocked, "pivra", "sound", 0, error)));
  EXPECT_NE(error.find("plain-file"), std::string::npos) << error;
  EXPECT_EQ(ReadBytes(folder / "plain-file"), "x");
}

TEST_F(ProfileFile, AnUnreadableOldFileIsNotReplaced) {
  fs::create_directory(file);
  // The file inside shows whether the folder was emptied or swapped for a new one.
  WriteBytes(fs::path(file) / "inside", "y");
  EXPECT_TRUE(FAILED(profile::WriteProfileInt(file, "pivra", "sound", 0, error)));
  EXPECT_FALSE(error.empty());
  EXPECT_TRUE(fs::is_directory(file));
  EXPECT_EQ(ReadBytes(fs::path(file) / "inside"), "y");
}

// Something in place of the settings file that is no settings file: each is read as the defaults,
// a write is refused with a reason, and it stays what it was.
TEST_F(ProfileFile, WhatIsNotARegularFileGivesTheDefaultsAndIsNeverWritten) {
  // make puts the odd thing at the file's path, stillThere tells whether it survived the write,
  // and what names the case in a failure.
  struct Case {
    const char* what;
    std::function<void(const std::string&)> make;
    std::function<bool(const std::string&)> stillThere;
  };
  const Case cases[] = {
      {"a pipe", [](const std::string& f) { ::mkfifo(f.c_str(), 0600); },
       [](const std::string& f) { return fs::is_fifo(f); }},
      {"a link to a device without end",
       [](const std::string& f) { fs::create_symlink("/dev/zero", f); },
       [](const std::string& f) {
         // Looks at the link itself, so a write that put a regular file in its place is noticed.
         return fs::is_symlink(f) && fs::read_symlink(f) == "/dev/zero";
       }},
      {"a folder", [](const std::string& f) { fs::create_directory(f); },
       [](const std::string& f) { return fs::is_directory(f); }},
      {"a file far longer than settings",
       [](const std::string& f) {
         // The text says sound=0 while the read below expects the default 1, so the result shows
         // that the contents were not used.
         WriteBytes(f, "[pivra]\nsound=0\n");
         // Extends the file to 64 MiB, 67,108,864 bytes, with zeros after the text.
         fs::resize_file(f, 64 << 20);
       },
       [](const std::string& f) { return fs::file_size(f) == 64u << 20; }},
  };
  for (const Case& c : cases) {
    // Clears the previous case's leftover; a link is removed itself, not what it points to.
    fs::remove_all(file);
    c.make(file);
    EXPECT_EQ(profile::GetProfileInt(file, "pivra", "sound", 1), 1) << c.what;
    // Should a write wait on the pipe for a writer, one comes after a while, so that the test
    // fails instead of hanging.
    std::mutex m;
    std::condition_variable cv;
    bool done = false;
    std::thread watchdog([&] {
      std::unique_lock lock(m);
      // The condition is tested before waiting as well, so a write that ends before this thread
      // starts is not missed.
      if (cv.wait_for(lock, std::chrono::seconds(20), [&] { return done; })) return;
      // Without blocking, opening a pipe for writing succeeds only if a reader is there. A reader
      // stuck in its own open is released by this and then sees the end of the data once the
      // descriptor is closed.
      const int fd = ::open(file.c_str(), O_WRONLY | O_NONBLOCK);
      if (fd >= 0) ::close(fd);
    });
    const HRESULT hr = profile::WriteProfileInt(file, "pivra", "sound", 0, error);
    {
      std::lock_guard lock(m);
      done = true;
    }
    cv.notify_one();
    // The thread uses this round's locals, and destroying a thread that was not joined ends the
    // program, so it must finish before the round does.
    watchdog.join();
    EXPECT_TRUE(FAILED(hr)) << c.what;
    EXPECT_NE(error.find(file), std::string::npos) << c.what << ": " << error;
    EXPECT_TRUE(c.stillThere(file)) << c.what;
    EXPECT_EQ(Strays(), 0) << c.what;
  }
}

// A write that fails half-way (here: the file-size limit, which holds for every user) leaves
// the old file whole and no temporary file behind.
TEST_F(ProfileFile, AFailedWriteLeavesTheOldFileIntact) {
  // 229 bytes in all. With 9. in place of 5.0 the new text would have 228, still far over the
  // 64-byte limit set below.
  const std::string old = "[pivra]\nspeed=5.0\nsound=1\n; " + std::string(200, 'c') + "\n";
  WriteBytes(file, old);
  rlimit saved;
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  rlimit small = saved;
  // Only the soft limit is lowered; a process may raise that again up to the hard one without
  // special rights.
  small.rlim_cur = 64;
  // By default this signal ends the process. Ignored, it lets the write fail with an ordinary
  // error instead.
  auto previous = ::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  // The result is kept and checked only after the limit and the signal are put back, so the limit
  // holds for this one call.
  HRESULT hr = profile::WriteProfileString(file, "pivra", "speed", "9.", error);
  ::setrlimit(RLIMIT_FSIZE, &saved);
  ::signal(SIGXFSZ, previous);
  EXPECT_TRUE(FAILED(hr));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(ReadBytes(file), old);
  EXPECT_EQ(Strays(), 0);
}

TEST_F(ProfileFile, AValueThatWouldBreakTheFileIsRefused) {
  WriteBytes(file, "[pivra]\nsound=1\n");
  // Written as it is, the line break would end the key line and turn [x] into a section of its
  // own.
  EXPECT_EQ(profile::WriteProfileString(file, "pivra", "sound", "0\n[x]", error), E_INVALIDARG);
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(ReadBytes(file), "[pivra]\nsound=1\n");
}

struct PathCase {
  const char* xdg;  // null: unset
  const char* home;
  const char* expected;
};

TEST(SettingsPath, FollowsTheXdgConfigFolder) {
  const char* savedXdg = std::getenv("XDG_CONFIG_HOME");
  const char* savedHome = std::getenv("HOME");
  // Copied at once, because setenv and unsetenv may invalidate the text getenv returned; later the
  // pointer only tells whether the variable was set.
  std::string xdgBefore = savedXdg ? savedXdg : "";
  std::string homeBefore = savedHome ? savedHome : "";
  const PathCase cases[] = {
      {"/cfg", "/home/p", "/cfg/pivra/pivra.ini"},
      {nullptr, "/home/p", "/home/p/.config/pivra/pivra.ini"},
      {"", "/home/p", "/home/p/.config/pivra/pivra.ini"},
      {"relative/cfg", "/home/p", "/home/p/.config/pivra/pivra.ini"},
  };
  for (const PathCase& c : cases) {
    // Unset and empty are separate cases, though both must lead to the folder under HOME, as a
    // relative path does.
    if (c.xdg) {
      ::setenv("XDG_CONFIG_HOME", c.xdg, 1);
    } else {
      ::unsetenv("XDG_CONFIG_HOME");
    }
    ::setenv("HOME", c.home, 1);
    EXPECT_EQ(profile::SettingsPath(), c.expected) << (c.xdg ? c.xdg : "(unset)");
  }
  if (savedXdg) {
    ::setenv("XDG_CONFIG_HOME", xdgBefore.c_str(), 1);
  } else {
    ::unsetenv("XDG_CONFIG_HOME");
  }
  ::setenv("HOME", homeBefore.c_str(), 1);
}

}  // namespace
