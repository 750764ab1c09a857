#include "savegame/game_files.h"

#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "game/puter/auto_player.h"
#include "game/testing/recording_table.h"
#include "platform/core/atomic_file.h"
#include "savegame/save_game_record.h"

namespace {

// Lowers the largest file this process may write, with SIGXFSZ ignored so that a write past it
// fails with EFBIG instead of killing the test; both are put back afterwards.
class ScopedFileSizeLimit {
 public:
  explicit ScopedFileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &saved);
    oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit lowered = saved;
    lowered.rlim_cur = bytes;
    EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &lowered), 0);
  }
  ~ScopedFileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
  }
  ScopedFileSizeLimit(const ScopedFileSizeLimit&) = delete;
  ScopedFileSizeLimit& operator=(const ScopedFileSizeLimit&) = delete;

 private:
  rlimit saved{};
  void (*oldHandler)(int) = SIG_DFL;
};

// The names in a folder, sorted.
std::vector<std::string> Names(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.push_back(entry.path().filename());
  }
  std::sort(names.begin(), names.end());
  return names;
}

class GameFilesTest : public ::testing::Test, public GameFixture {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/pivra-files-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder = pattern;
    g_soundOn = 0;
    g_moveStep = 1.0;
    seed = 9;
    game.OnNewGame();
    for (int i = 0; i < 6 && g_playerTurn == 1; ++i) AutoPlayerActs(game);
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  ChooseGameFile Answer(const std::string& path) {
    return [this, path](const char* title, bool save) {
      titles.push_back(std::string(title) + (save ? " (save)" : " (open)"));
      return path;
    };
  }
  std::string Read(const std::string& path) {
    std::string bytes;
    EXPECT_TRUE(core::ReadWholeFile(path, bytes));
    return bytes;
  }

  std::string folder;
  std::vector<std::string> titles;
};

TEST_F(GameFilesTest, SaveThenOpenPutsTheSameGameBack) {
  const std::string path = folder + "/game.dom";
  OnSaveGame(game, Answer(path));
  const std::string saved = Read(path);
  EXPECT_EQ(saved, EncodeSaveGame());
  EXPECT_TRUE(table.Messages().empty());

  game.OnNewGame();  // a different table
  OnOpenGame(game, Answer(path));
  EXPECT_EQ(EncodeSaveGame(), saved);
  EXPECT_EQ(table.panes[PANE_STATUS], "Status: Game opened");
  EXPECT_EQ(titles, (std::vector<std::string>{"Save this Domino Game (save)",
                                              "Open a saved Domino Game (open)"}));
}

TEST_F(GameFilesTest, SavingOverAFileReplacesItWithoutAQuestion) {
  const std::string path = folder + "/game.dom";
  std::ofstream(path) << "an older file";
  OnSaveGame(game, Answer(path));
  EXPECT_EQ(Read(path).size(), SAVE_GAME_BYTES);
  EXPECT_TRUE(table.Messages().empty());
}

TEST_F(GameFilesTest, AFailedSaveSaysWhereAndWhyAndKeepsTheOldFile) {
  // A file-size limit below a saved game fails the write whoever runs the test, root included.
  const std::string path = folder + "/game.dom";
  std::ofstream(path) << "keep me";
  {
    ScopedFileSizeLimit limit(SAVE_GAME_BYTES - 1);
    OnSaveGame(game, Answer(path));
  }
  ASSERT_EQ(table.Messages().size(), 1u);
  EXPECT_NE(table.Messages()[0].find(path), std::string::npos);
  EXPECT_NE(table.Messages()[0].find(std::strerror(EFBIG)), std::string::npos);
  EXPECT_EQ(Read(path), "keep me");
  EXPECT_EQ(Names(folder), std::vector<std::string>{"game.dom"});
  EXPECT_EQ(g_playerTurn, 1);  // the game goes on
}

TEST_F(GameFilesTest, AFileThatCannotBeReplacedStaysAndNoTemporaryFileIsLeft) {
  // A folder in the way of the name cannot be replaced by a file, whoever runs the test.
  const std::string path = folder + "/game.dom";
  ::mkdir(path.c_str(), 0755);
  std::ofstream(path + "/inside") << "keep me";
  OnSaveGame(game, Answer(path));
  ASSERT_EQ(table.Messages().size(), 1u);
  EXPECT_NE(table.Messages()[0].find(path), std::string::npos);
  EXPECT_EQ(Read(path + "/inside"), "keep me");
  EXPECT_EQ(Names(folder), std::vector<std::string>{"game.dom"});  // and no temporary file
}

TEST_F(GameFilesTest, ASaveRemovesOnlyTheTemporaryFilesThatKilledSavesLeft) {
  const mode_t mask = ::umask(022);
  for (core::TempFile how : {core::TempFile::UNNAMED_FIRST, core::TempFile::NAMED_ONLY}) {
    const std::string here = folder + "/" + std::to_string(static_cast<int>(how));
    ::mkdir(here.c_str(), 0755);
    // Left by a killed save, named as a save names its temporary file.
    std::string leftover = here + "/.pivra-XXXXXX";
    ::close(::mkstemp(leftover.data()));
    // Another save still writing holds the lock on its own.
    std::string writing = here + "/.pivra-XXXXXX";
    const int busy = ::mkstemp(writing.data());
    ::flock(busy, LOCK_EX);
    // Names like ours that are not ours, and things that are not files.
    std::vector<std::string> kept = {".pivra-abc12",  ".pivra-abc1234", ".pivra-ab_123",
                                     "pivra-abc123",  ".Pivra-abc123",  ".pivra-abc123.dom",
                                     ".pivra-Folder", ".pivra-Link12",  "linked.txt"};
    for (size_t i = 0; i < 6; ++i) std::ofstream(here + "/" + kept[i]) << "someone else's";
    ::mkdir((here + "/.pivra-Folder").c_str(), 0755);
    std::ofstream(here + "/linked.txt") << "someone else's";
    ::symlink("linked.txt", (here + "/.pivra-Link12").c_str());

    std::string error;
    ASSERT_TRUE(core::WriteFileAtomically(here + "/game.dom", EncodeSaveGame(), error, how))
        << error;
    ::close(busy);
    kept.push_back(std::filesystem::path(writing).filename());
    kept.push_back("game.dom");
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(Names(here), kept) << static_cast<int>(how);
    EXPECT_EQ(Read(here + "/game.dom"), EncodeSaveGame());
    struct stat info;
    ASSERT_EQ(::stat((here + "/game.dom").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0644u) << "the usual permissions, not a temporary file's";
  }
  ::umask(mask);
}

TEST_F(GameFilesTest, SavingThroughALinkKeepsTheLinkAndWritesWhereItPoints) {
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> links;  // name in the folder, points to
    std::string target;                                      // where the game should be
    bool targetExists;
  };
  const std::vector<Case> cases = {
      {"an absolute link", {{"game.dom", folder + "/real/saved.dom"}}, "saved.dom", true},
      {"a link to a link",
       {{"game.dom", "chain.dom"}, {"chain.dom", "real/saved.dom"}},
       "saved.dom",
       true},
      {"a link to nothing yet", {{"game.dom", "real/new.dom"}}, "new.dom", false},
  };
  for (const Case& c : cases) {
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder + "/real");
    if (c.targetExists) std::ofstream(folder + "/real/" + c.target) << "an older game";
    for (const auto& [name, to] : c.links) ::symlink(to.c_str(), (folder + "/" + name).c_str());

    OnSaveGame(game, Answer(folder + "/game.dom"));
    EXPECT_TRUE(table.Messages().empty()) << c.what;
    for (const auto& [name, to] : c.links) {
      ASSERT_TRUE(std::filesystem::is_symlink(folder + "/" + name)) << c.what;
      EXPECT_EQ(std::filesystem::read_symlink(folder + "/" + name), to) << c.what;
    }
    EXPECT_EQ(Read(folder + "/real/" + c.target), EncodeSaveGame()) << c.what;
    // Nothing else appeared, beside the links or beside the game.
    EXPECT_EQ(Names(folder + "/real"), std::vector<std::string>{c.target}) << c.what;
    EXPECT_EQ(Names(folder).size(), c.links.size() + 1) << c.what;
  }
}

TEST_F(GameFilesTest, AWriteIntoAMissingFolderFails) {
  const std::string path = folder + "/no/such/folder/game.dom";
  OnSaveGame(game, Answer(path));
  ASSERT_EQ(table.Messages().size(), 1u);
  EXPECT_EQ(table.Messages()[0].rfind("Can't save the game to " + path, 0), 0u);
}

TEST_F(GameFilesTest, RefusedFilesChangeNothingButTheStartDisplay) {
  const std::string notAGame = folder + "/short.dom";
  std::ofstream(notAGame) << std::string(416, '\0');
  const std::string before = EncodeSaveGame();
  const int events = static_cast<int>(table.events.size());
  for (const std::string& path : {notAGame, folder + "/missing.dom", folder}) {
    g_gameMode = 0;
    OnOpenGame(game, Answer(path));
    EXPECT_EQ(table.Messages().back(), "Can't open game!") << path;
    EXPECT_EQ(g_gameMode, 2);
    EXPECT_EQ(EncodeSaveGame(), before) << path;
  }
  // Nothing was drawn, placed or moved: only the three messages.
  EXPECT_EQ(static_cast<int>(table.events.size()), events + 3);
}

// The bytes this process has read so far, by the kernel's count.
long BytesReadSoFar() {
  std::ifstream io("/proc/self/io");
  std::string name;
  long value = 0;
  while (io >> name >> value) {
    if (name == "rchar:") return value;
  }
  return -1;
}

// However large the file, Open reads no more than a saved game and one byte of it; what is not a
// regular file is refused without being read or waited on.
TEST_F(GameFilesTest, OpenReadsAtMostASavedGameAndOneByteAndOnlyOfARegularFile) {
  const std::string large = folder + "/large.dom", pipe = folder + "/pipe.dom";
  {
    std::ofstream out(large, std::ios::binary);
    out << EncodeSaveGame();
  }
  std::filesystem::resize_file(large, 256 << 20);
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const std::string before = EncodeSaveGame();
  for (const std::string& path : {large, pipe, std::string("/dev/zero")}) {
    const long read = BytesReadSoFar();
    OnOpenGame(game, Answer(path));
    // The count itself was read once in between.
    EXPECT_LE(BytesReadSoFar() - read, static_cast<long>(SAVE_GAME_BYTES + 1 + 4096)) << path;
    EXPECT_EQ(table.Messages().back(), "Can't open game!") << path;
    EXPECT_EQ(EncodeSaveGame(), before) << path;
  }
}

// A save keeps the permissions of the file it replaces; a pipe in the way is not replaced.
TEST_F(GameFilesTest, ASaveKeepsTheModeOfTheFileItReplacesAndReplacesOnlyAFile) {
  const mode_t mask = ::umask(022);
  const std::string path = folder + "/private.dom", pipe = folder + "/pipe.dom";
  std::ofstream(path) << "an older file";
  ASSERT_EQ(::chmod(path.c_str(), 0600), 0);
  OnSaveGame(game, Answer(path));
  struct stat info;
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  EXPECT_EQ(Read(path), EncodeSaveGame());
  EXPECT_TRUE(table.Messages().empty());

  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  OnSaveGame(game, Answer(pipe));
  ::umask(mask);
  ASSERT_EQ(table.Messages().size(), 1u);
  EXPECT_NE(table.Messages()[0].find(pipe), std::string::npos);
  EXPECT_TRUE(std::filesystem::is_fifo(pipe));
  EXPECT_EQ(Names(folder), (std::vector<std::string>{"pipe.dom", "private.dom"}));
}

TEST_F(GameFilesTest, CancellingChangesNothing) {
  const std::string before = EncodeSaveGame();
  g_gameMode = 0;
  OnOpenGame(game, Answer(""));
  OnSaveGame(game, Answer(""));
  EXPECT_EQ(g_gameMode, 2);
  EXPECT_EQ(EncodeSaveGame(), before);
  EXPECT_TRUE(table.Messages().empty());
}

}  // namespace
