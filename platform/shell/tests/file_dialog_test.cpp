/*
 * Tests the game's file dialog in three ways: with a hook answering in its place, as a configured
 * dialog that is not shown, and as the real dialog over a full-screen window. The real call blocks
 * until the dialog closes, so the steps that drive it are queued beforehand and run from its event
 * loop. What those steps see goes into the fixture's members, which the test bodies check once the
 * call has returned.
 */
#include "platform/shell/file_dialog.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QMessageBox>
#include <string>
#include <vector>

#include "platform/shell/tests/full_screen_window.h"

namespace {

TEST(FileDialogSeam, SuppliesTheNameAndRecordsTheCall) {
  std::vector<shell::FileDialogCall> calls;
  {
    shell::ScopedFileDialogHook answer([&](const shell::FileDialogCall& c) {
      calls.push_back(c);
      return c.save ? std::string("/tmp/saved.dom") : std::string();
    });
    EXPECT_EQ(shell::ShowGameFileDialog("Save this Domino Game", true), "/tmp/saved.dom");
    EXPECT_EQ(shell::ShowGameFileDialog("Open a saved Domino Game", false), "");
  }
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].title, "Save this Domino Game");
  EXPECT_TRUE(calls[0].save);
  EXPECT_EQ(calls[1].title, "Open a saved Domino Game");
  EXPECT_FALSE(calls[1].save);
  // The hook's scope has ended, so the slot must be empty again; otherwise later tests would get
  // the canned answer.
  EXPECT_FALSE(shell::FileDialogHookSlot());
}

TEST(ConfigureGameFileDialog, SetsTheGivenTitleTheGameFilterSuffixAndModes) {
  for (bool save : {false, true}) {
    QFileDialog dialog;
    shell::ConfigureGameFileDialog(dialog, save ? "Save it" : "Open it", save);
    EXPECT_EQ(dialog.windowTitle(), save ? "Save it" : "Open it");
    EXPECT_EQ(dialog.nameFilters(), QStringList{"Domino Games (*.dom)"});
    EXPECT_EQ(dialog.defaultSuffix(), "dom");
    EXPECT_EQ(dialog.acceptMode(), save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    EXPECT_EQ(dialog.fileMode(), save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    EXPECT_EQ(dialog.testOption(QFileDialog::DontConfirmOverwrite), save);
    // The real runs below look for a QFileDialog among Qt's own modal widgets, which a native
    // dialog would not offer.
    EXPECT_TRUE(dialog.testOption(QFileDialog::DontUseNativeDialog));
  }
}

// The real dialog over a full-screen window. `pick` gets the dialog once it shows and either
// accepts a name or rejects; any box the dialog itself raises (an overwrite question, a
// missing-file warning) is recorded and closed.
class RealFileDialog : public testing::Test {
 protected:
  std::string Run(bool save, const QString& name) {
    shell_testing::FullScreenWindow frame;
    QWidget* framePointer = &frame;
    const QString folder = dir.path();
    // Has to be queued before the call at the end of Run, which does not return while the dialog
    // is open.
    shell_testing::WhenModalShows([=, this](QWidget* modal) {
      auto* dialog = qobject_cast<QFileDialog*>(modal);
      if (!dialog) {
        // Closing an unexpected modal window ends its event loop, so the test fails instead of
        // hanging.
        if (modal) modal->close();
        ADD_FAILURE() << "no file dialog";
        return;
      }
      ownedByFrame = dialog->parentWidget() == framePointer;
      // The names given to Run are bare; this makes them mean files in the temporary folder.
      dialog->setDirectory(folder);
      if (name.isEmpty()) {
        dialog->reject();
        return;
      }
      dialog->selectFile(name);
      // Queued before the accept, because a box raised by it runs its own event loop and holds the
      // accept up until someone closes the box.
      shell_testing::WhenModalShows([this](QWidget* inner) {
        if (auto* box = qobject_cast<QMessageBox*>(inner)) {
          innerBoxes.push_back(box->text().toStdString());
          box->close();
        }
      });
      // QFileDialog keeps accept protected, so it is called by name; the direct connection lets it
      // finish before the next line looks at the dialog.
      QMetaObject::invokeMethod(dialog, "accept", Qt::DirectConnection);
      // A refused name leaves the dialog open; rejecting it lets the blocked call return an empty
      // name.
      if (dialog->isVisible()) dialog->reject();
    });
    return shell::ShowGameFileDialog(save ? "Save this Domino Game" : "Open a saved Domino Game",
                                     save);
  }

  std::string PathOf(const char* name) const {
    return QFile::encodeName(QDir(dir.path()).filePath(name)).toStdString();
  }

  QTemporaryDir dir;
  bool ownedByFrame = false;
  std::vector<std::string> innerBoxes;
};

TEST_F(RealFileDialog, SaveAddsTheDefaultExtension) {
  EXPECT_EQ(Run(true, "game"), PathOf("game.dom"));
  EXPECT_TRUE(ownedByFrame);
  EXPECT_TRUE(innerBoxes.empty());
}

TEST_F(RealFileDialog, SaveOverAnExistingFileAsksNothing) {
  QFile old(QDir(dir.path()).filePath("old.dom"));
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.close();
  EXPECT_EQ(Run(true, "old.dom"), PathOf("old.dom"));
  // The streamed part is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(innerBoxes.empty()) << innerBoxes.front();
}

TEST_F(RealFileDialog, OpenTakesAFileThatExists) {
  QFile saved(QDir(dir.path()).filePath("saved.dom"));
  ASSERT_TRUE(saved.open(QIODevice::WriteOnly));
  saved.close();
  EXPECT_EQ(Run(false, "saved.dom"), PathOf("saved.dom"));
}

TEST_F(RealFileDialog, OpenRefusesAFileThatDoesNotExist) {
  EXPECT_EQ(Run(false, "missing.dom"), "");
  // The one box is the dialog's own complaint about the missing file; the empty result comes from
  // the reject that follows it.
  EXPECT_EQ(innerBoxes.size(), 1u);
}

TEST_F(RealFileDialog, CancelChoosesNothing) {
  EXPECT_EQ(Run(true, ""), "");
}

}  // namespace
