/*
 * Checks where the program looks for its help page and how it asks for the page to be opened. The
 * lookup runs on small folder trees with empty files as pages, so place and kind decide the
 * outcome, not content. Opening is tested once through the help hook and then for real, with a URL
 * handler catching what would go to the desktop. The include at the end brings in the code moc
 * generates for UrlCatcher, which is declared in this file and not in a header.
 */
#include "platform/shell/help.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QUrl>
#include <QtGui/QDesktopServices>
#include <filesystem>

namespace {

TEST(HelpSeam, RecordsTheFileAndTheIndexAnchor) {
  std::vector<shell::HelpCall> calls;
  {
    shell::ScopedHelpHook record([&](const shell::HelpCall& c) {
      calls.push_back(c);
      return false;
    });
    // The hook's false comes back as the result, and the path need not exist, since the hook only
    // records it.
    EXPECT_FALSE(shell::OpenHelp("/opt/pivra/help/index.html"));
  }
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].file, "/opt/pivra/help/index.html");
  EXPECT_EQ(calls[0].anchor, "index");
  EXPECT_FALSE(shell::HelpHookSlot());
}

// The test program has no page near it, so it is told the place beside it.
TEST(HelpFilePath, IsTheHelpFolderBesideTheProgram) {
  // The link names the running program itself, so the expected path does not depend on the working
  // directory.
  std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe");
  EXPECT_EQ(shell::HelpFilePath(), (program.parent_path() / "help" / "index.html").string());
}

// A program in <root>/bin, with the page beside it (the build tree), in <root>/share/pivra
// (an installed prefix, wherever it was moved), both, or neither.
TEST(HelpFilePath, PrefersThePageBesideTheProgramThenTheInstalledOne) {
  struct Case {
    const char* name;
    bool beside;
    bool installed;
    // Relative to the case's root folder, which differs on every run.
    const char* expected;
  };
  const Case cases[] = {
      {"build tree", true, false, "bin/help/index.html"},
      {"installed", false, true, "share/pivra/help/index.html"},
      {"both", true, true, "bin/help/index.html"},
      {"neither, so the message names the place beside", false, false, "bin/help/index.html"},
  };
  for (const Case& c : cases) {
    QTemporaryDir dir;
    const std::filesystem::path root = QFile::encodeName(dir.path()).toStdString();
    auto put = [&](const std::filesystem::path& page) {
      std::filesystem::create_directories(page.parent_path());
      QFile file(QFile::decodeName(page.c_str()));
      // A failed ASSERT leaves only this lambda; the test itself goes on to its path check.
      ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << page;
    };
    // The program's folder exists in every case, with or without a page in it; the installed page
    // is found from there, at ../share/pivra/help.
    std::filesystem::create_directories(root / "bin");
    if (c.beside) put(root / "bin/help/index.html");
    if (c.installed) put(root / "share/pivra/help/index.html");
    EXPECT_EQ(shell::HelpFilePathFor(root / "bin"), (root / c.expected).string()) << c.name;
  }
}

// A folder of that name is no page.
// The player's language has its page in a folder of its own; English is the fallback.
TEST(HelpFilePath, TakesThePageInThePlayersLanguageWhereThereIsOne) {
  struct Case {
    const char* language;
    const char* expected;
  };
  // Only "es" gets a folder below, so "de" has to end at the page directly in help.
  const Case cases[] = {
      {"es", "share/pivra/help/es/index.html"},
      {"de", "share/pivra/help/index.html"},
      {"", "share/pivra/help/index.html"},
  };
  QTemporaryDir dir;
  const std::filesystem::path root = QFile::encodeName(dir.path()).toStdString();
  for (const char* page : {"share/pivra/help/index.html", "share/pivra/help/es/index.html"}) {
    std::filesystem::create_directories((root / page).parent_path());
    QFile file(QFile::decodeName((root / page).c_str()));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << page;
  }
  std::filesystem::create_directories(root / "bin");
  // Nothing lies beside the program here, so every expected path is under share.
  for (const Case& c : cases) {
    EXPECT_EQ(shell::HelpFilePathFor(root / "bin", c.language), (root / c.expected).string())
        << c.language;
  }
}

TEST(HelpFilePath, SkipsAFolderWhereThePageShouldBe) {
  QTemporaryDir dir;
  const std::filesystem::path root = QFile::encodeName(dir.path()).toStdString();
  // Makes index.html itself a folder. A lookup that asked only whether the name exists would stop
  // here and miss the installed page.
  std::filesystem::create_directories(root / "bin/help/index.html");
  std::filesystem::create_directories(root / "share/pivra/help");
  QFile page(QFile::decodeName((root / "share/pivra/help/index.html").c_str()));
  ASSERT_TRUE(page.open(QIODevice::WriteOnly));
  EXPECT_EQ(shell::HelpFilePathFor(root / "bin"), (root / "share/pivra/help/index.html").string());
}

// Catches what the desktop would be asked to open, through Qt's own handler hook, so no
// viewer starts.
class UrlCatcher : public QObject {
  Q_OBJECT
 public:
  std::vector<QUrl> urls;
 public slots:
  // Has to be a slot, because the URL handler finds it by its name, "open".
  void open(const QUrl& url) { urls.push_back(url); }
};

// The handler holds for the whole process, so each test sets it and takes it away again. TearDown
// runs before the catcher is destroyed, so no handler is left pointing at a dead object.
class RealHelp : public testing::Test {
 protected:
  void SetUp() override { QDesktopServices::setUrlHandler("file", &catcher, "open"); }
  void TearDown() override { QDesktopServices::unsetUrlHandler("file"); }
  UrlCatcher catcher;
};

TEST_F(RealHelp, OpensTheLocalPageAtItsIndex) {
  QTemporaryDir dir;
  const QString page = QDir(dir.path()).filePath("index.html");
  QFile file(page);
  // The page must really exist: as the next test shows, a missing one is not passed on.
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  EXPECT_TRUE(shell::OpenHelp(QFile::encodeName(page).toStdString()));
  ASSERT_EQ(catcher.urls.size(), 1u);
  EXPECT_TRUE(catcher.urls[0].isLocalFile());
  // Path and anchor are checked apart: the anchor has to travel as the URL's fragment, not as part
  // of the file name.
  EXPECT_EQ(catcher.urls[0].toLocalFile(), page);
  EXPECT_EQ(catcher.urls[0].fragment(), "index");
}

TEST_F(RealHelp, AMissingPageIsNotHandedToTheDesktop) {
  EXPECT_FALSE(shell::OpenHelp("/nonexistent/pivra/help/index.html"));
  EXPECT_TRUE(catcher.urls.empty());
}

}  // namespace

#include "help_test.moc"
