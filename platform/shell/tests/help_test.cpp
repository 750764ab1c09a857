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
    EXPECT_FALSE(shell::OpenHelp("/opt/pivra/help/index.html"));
  }
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].file, "/opt/pivra/help/index.html");
  EXPECT_EQ(calls[0].anchor, "index");
  EXPECT_FALSE(shell::HelpHookSlot());
}

TEST(HelpFilePath, IsTheHelpFolderBesideTheProgram) {
  std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe");
  EXPECT_EQ(shell::HelpFilePath(), (program.parent_path() / "help" / "index.html").string());
}

// Catches what the desktop would be asked to open, through Qt's own handler hook, so no
// viewer starts.
class UrlCatcher : public QObject {
  Q_OBJECT
 public:
  std::vector<QUrl> urls;
 public slots:
  void open(const QUrl& url) { urls.push_back(url); }
};

class RealHelp : public testing::Test {
 protected:
  void SetUp() override { QDesktopServices::setUrlHandler("file", &catcher_, "open"); }
  void TearDown() override { QDesktopServices::unsetUrlHandler("file"); }
  UrlCatcher catcher_;
};

TEST_F(RealHelp, OpensTheLocalPageAtItsIndex) {
  QTemporaryDir dir;
  const QString page = QDir(dir.path()).filePath("index.html");
  QFile file(page);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  EXPECT_TRUE(shell::OpenHelp(QFile::encodeName(page).toStdString()));
  ASSERT_EQ(catcher_.urls.size(), 1u);
  EXPECT_TRUE(catcher_.urls[0].isLocalFile());
  EXPECT_EQ(catcher_.urls[0].toLocalFile(), page);
  EXPECT_EQ(catcher_.urls[0].fragment(), "index");
}

TEST_F(RealHelp, AMissingPageIsNotHandedToTheDesktop) {
  EXPECT_FALSE(shell::OpenHelp("/nonexistent/pivra/help/index.html"));
  EXPECT_TRUE(catcher_.urls.empty());
}

}  // namespace

#include "help_test.moc"
