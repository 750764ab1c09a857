// The Puter row of the Preferences dialog and the "puter" setting behind it.
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QTest>

#include <memory>

#include "app/prefs_dialog.h"
#include "app/settings.h"
#include "dialog_testing.h"
#include "game/puter_level.h"
#include "platform/shell/profile.h"

namespace {

// g_puterLevel is a global that outlives each test, so the fixture sets it to classic both before
// and after.
class StrongPuterRowTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    g_puterLevel = PUTER_CLASSIC;
  }
  void TearDown() override {
    // The dialog goes first, while what the base fixture set up is still in place.
    dialog.reset();
    g_puterLevel = PUTER_CLASSIC;
    DialogTest::TearDown();
  }
  // Start-up's reading of the settings, then the dialog as the command opens it.
  CPrefsDialog& StartAndOpen(const char* settings) {
    if (settings) WriteSettings(settings);
    // Runs after the file is written and before the dialog is built, so the check box is compared
    // with the level just read.
    ReadPuterLevel(profile::SettingsPath());
    dialog = std::make_unique<CPrefsDialog>();
    dialog->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    QApplication::processEvents();
    return *dialog;
  }

  std::unique_ptr<CPrefsDialog> dialog;
};

TEST_F(StrongPuterRowTest, StartUpReadsOnlyStrongAsTheStrongPuter) {
  struct Case {
    const char* settings;
    int level;
  };
  // Section and key names match in either case, but the value must be exactly strong; anything
  // else reads as classic.
  const Case cases[] = {
      {nullptr, PUTER_CLASSIC},
      {"[pivra]\nputer=strong\n", PUTER_STRONG},
      {"[PIVRA]\nPuter=strong\n", PUTER_STRONG},
      {"[pivra]\nputer=classic\n", PUTER_CLASSIC},
      {"[pivra]\nputer=Strong\n", PUTER_CLASSIC},
      {"[pivra]\nputer=1\n", PUTER_CLASSIC},
      {"[pivra]\nputer=\n", PUTER_CLASSIC},
      {"[other]\nputer=strong\n", PUTER_CLASSIC},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.settings ? c.settings : "no file");
    // Starts from the opposite level, so a reading that leaves the global untouched fails. The
    // subtraction gives the opposite only while PUTER_CLASSIC is 0.
    g_puterLevel = PUTER_STRONG - c.level;
    CPrefsDialog& d = StartAndOpen(c.settings);
    EXPECT_EQ(g_puterLevel, c.level);
    EXPECT_EQ(d.StrongPuterBox()->isChecked(), c.level == PUTER_STRONG);
  }
}

TEST_F(StrongPuterRowTest, OkStoresAndAppliesTheLevelOnlyWhenItChanged) {
  struct Case {
    const char* settings;
    bool check;
    int level;
    const char* stored;  // nullptr: no "puter" key
  };
  // OK writes the key only if the level changed. The value hard already reads as classic, so
  // leaving the box unchecked keeps hard in the file. Rows with no file come first: the second one
  // stores strong, which a later null row would inherit.
  const Case cases[] = {
      {nullptr, false, PUTER_CLASSIC, nullptr},
      {nullptr, true, PUTER_STRONG, "strong"},
      {"[pivra]\nputer=strong\n", false, PUTER_CLASSIC, "classic"},
      {"[pivra]\nputer=strong\n", true, PUTER_STRONG, "strong"},
      {"[pivra]\nputer=hard\n", false, PUTER_CLASSIC, "hard"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.settings ? c.settings : "no file") << c.check);
    CPrefsDialog& d = StartAndOpen(c.settings);
    d.StrongPuterBox()->setChecked(c.check);
    QTest::mouseClick(d.OkButton(), Qt::LeftButton);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(g_puterLevel, c.level);
    // Read after the click, and kept in a named variable because the iterator below points into
    // it.
    const IniFile ini = Settings();
    const auto key = ini.values.find("pivra.puter");
    if (c.stored) {
      ASSERT_NE(key, ini.values.end());
      EXPECT_EQ(key->second, c.stored);
    } else {
      EXPECT_EQ(key, ini.values.end());
    }
  }
}

TEST_F(StrongPuterRowTest, TheRowLiesBelowEveryOtherControlInsideTheDialog) {
  CPrefsDialog& d = StartAndOpen(nullptr);
  const QRect row = d.StrongPuterBox()->geometry();
  EXPECT_TRUE(d.rect().contains(row));
  EXPECT_GE(row.width(), d.StrongPuterBox()->sizeHint().width());
  EXPECT_GE(row.height(), d.StrongPuterBox()->sizeHint().height() - 2);
  for (QWidget* w : d.findChildren<QWidget*>()) {
    // findChildren also returns nested widgets, whose geometry is relative to their own parent, so
    // only direct children are compared. A child covering the whole dialog is passed over.
    if (w == d.StrongPuterBox() || w->parentWidget() != &d || w->geometry() == d.rect()) continue;
    SCOPED_TRACE(w->metaObject()->className());
    // QRect::bottom() is the last pixel row inside the rectangle, so equality tolerates one shared
    // row.
    EXPECT_LE(w->geometry().bottom(), row.top());
  }
}

}  // namespace
