// The rows below the designed controls of the Preferences dialog, Puter's level and the aids,
// and the settings behind them.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include <memory>

#include "app/aids/aid_rows.h"
#include "app/aids/aid_settings.h"
#include "app/prefs_dialog.h"
#include "app/settings.h"
#include "dialog_testing.h"
#include "game/puter/puter_level.h"
#include "platform/shell/profile.h"

namespace {

// Runs each case through the same path as the program: settings file, globals, then a dialog made
// from them. The level and the aids are globals, so they are put back on both sides of a test.
class AidRowsTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    g_puterLevel = PUTER_CLASSIC;
    g_aids = {};
  }
  // The dialog goes first, while the globals and the base fixture's settings folder are still
  // those it was opened with.
  void TearDown() override {
    dialog.reset();
    g_puterLevel = PUTER_CLASSIC;
    g_aids = {};
    DialogTest::TearDown();
  }
  // Start-up's reading of the settings, then the dialog as the command opens it.
  CPrefsDialog& StartAndOpen(const char* settings) {
    // A null text writes nothing and leaves any existing file alone, so such cases stand at the
    // head of their tables.
    if (settings) WriteSettings(settings);
    ReadPuterLevel(profile::SettingsPath());
    g_aids = ReadAidSettings(profile::SettingsPath());
    dialog = std::make_unique<CPrefsDialog>();
    dialog->show();
    // Positions and sizes are settled only after the window is exposed and pending events are
    // handled; the layout test reads them.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    QApplication::processEvents();
    return *dialog;
  }

  std::unique_ptr<CPrefsDialog> dialog;
};

TEST_F(AidRowsTest, StartUpReadsTheLevelAndTheAidsEachOffUnlessSet) {
  struct Case {
    const char* settings;
    int level;  // the item shown: 0 easy, 1 classic, 2 strong
    bool aids[AID_COUNT];
  };
  // Section and key names match in any case but values do not: "Easy" and "hard" both show
  // classic. An aid is on for 1 and 2 and off for 0, and keys of another section do not count. As
  // the cases share the globals, "Easy" after "easy" also shows that reading puts the level back
  // to classic.
  const Case cases[] = {
      {nullptr, 1, {}},
      {"[pivra]\nputer=strong\n", 2, {}},
      {"[PIVRA]\nPuter=easy\n", 0, {}},
      {"[pivra]\nputer=Easy\n", 1, {}},
      {"[pivra]\nputer=hard\nshowcount=1\n", 1, {false, true, false, false}},
      {"[pivra]\nshowplayable=1\naskbeforeend=2\nkeepgame=0\n", 1, {true, false, true, false}},
      {"[other]\nputer=easy\nkeepgame=1\n", 1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.settings ? c.settings : "no file");
    CPrefsDialog& d = StartAndOpen(c.settings);
    EXPECT_EQ(d.AidRows()->LevelBox()->currentIndex(), c.level);
    for (int i = 0; i < AID_COUNT; ++i) EXPECT_EQ(d.AidRows()->AidBox(i)->isChecked(), c.aids[i]);
  }
}

TEST_F(AidRowsTest, OkStoresAndAppliesWhatChangedOnly) {
  struct Case {
    const char* settings;
    int item;
    int aid;  // the aid row ticked, or -1
    int level;
    const char* stored;  // the "puter" key, nullptr when absent
  };
  // The "hard" row opens at item 1 and stays there, so OK sees no change and the unknown word
  // remains in the file. The "strong" row moves to classic, which is stored as a word and not by
  // dropping the key. The second null row runs on the file left by the first, which holds no
  // "puter" key.
  const Case cases[] = {
      {nullptr, 1, -1, PUTER_CLASSIC, nullptr},
      {nullptr, 0, 1, PUTER_EASY, "easy"},
      {"[pivra]\nputer=strong\n", 1, 3, PUTER_CLASSIC, "classic"},
      {"[pivra]\nputer=hard\n", 1, -1, PUTER_CLASSIC, "hard"},
      {"[pivra]\nputer=easy\n", 2, 0, PUTER_STRONG, "strong"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.settings ? c.settings : "no file") << c.item);
    CPrefsDialog& d = StartAndOpen(c.settings);
    d.AidRows()->LevelBox()->setCurrentIndex(c.item);
    if (c.aid >= 0) d.AidRows()->AidBox(c.aid)->setChecked(true);
    QTest::mouseClick(d.OkButton(), Qt::LeftButton);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(g_puterLevel, c.level);
    const IniFile ini = Settings();
    const auto key = ini.values.find("pivra.puter");
    if (c.stored) {
      // Stops the test here if the key is missing, since the next line reads through the iterator.
      ASSERT_NE(key, ini.values.end());
      EXPECT_EQ(key->second, c.stored);
    } else {
      EXPECT_EQ(key, ini.values.end());
    }
    AidSettings aids = g_aids;
    for (int i = 0; i < AID_COUNT; ++i) {
      // Only the ticked aid may be on in memory and present in the file; an untouched one gets no
      // key at all, not a 0. With c.aid at -1 no index matches, so none may appear.
      EXPECT_EQ(AidFlag(aids, i), i == c.aid);
      const auto aid = ini.values.find(std::string("pivra.") + AID_KEYS[i]);
      EXPECT_EQ(aid != ini.values.end(), i == c.aid);
      // The expectation above does not stop the test, so the iterator is checked again before it
      // is read.
      if (i == c.aid && aid != ini.values.end()) {
        EXPECT_EQ(aid->second, "1");
      }
    }
    g_aids = {};
  }
}

TEST_F(AidRowsTest, TheRowsLieBelowEveryOtherControlInsideTheDialogAtTwiceTheFontSize) {
  for (const bool longTexts : {false, true}) {
    SCOPED_TRACE(longTexts ? "twice the font" : "the font");
    CPrefsDialog& d = StartAndOpen(nullptr);
    if (longTexts) {
      // Twice the font, as a larger scale or longer texts need more room: the dialog made
      // anew must still hold every row.
      dialog.reset();
      // The font is set before the new dialog is made, so that its layout is worked out from the
      // larger size.
      QFont big = QApplication::font();
      big.setPointSizeF(big.pointSizeF() * 2);
      QApplication::setFont(big);
      dialog = std::make_unique<CPrefsDialog>();
      dialog->show();
      ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    }
    // In the second pass d refers to the dialog destroyed by the reset, so the new one is reached
    // through the pointer.
    CPrefsDialog& shown = longTexts ? *dialog : d;
    CAidRows* rows = shown.AidRows();
    EXPECT_TRUE(shown.rect().contains(rows->geometry()));
    for (QWidget* row : rows->findChildren<QWidget*>()) {
      // findChildren goes down through all levels; only the visible direct children are rows, not
      // the inner parts of a combo box.
      if (!row->isVisible() || row->parentWidget() != rows) continue;
      EXPECT_GE(row->width(), row->sizeHint().width());
      // Two pixels less than the hinted height are accepted, but no loss of width, which would cut
      // off text.
      EXPECT_GE(row->height(), row->sizeHint().height() - 2);
    }
    for (QWidget* w : shown.findChildren<QWidget*>()) {
      // Left out are the rows themselves, widgets nested in other controls, and a widget that
      // fills the whole dialog and so cannot lie above the rows.
      if (w == rows || w->parentWidget() != &shown || w->geometry() == shown.rect()) continue;
      SCOPED_TRACE(w->metaObject()->className());
      // QRect's bottom is top + height - 1: a control at 10 with height 20 ends at 29, so the rows
      // may start at 29 or lower.
      EXPECT_LE(w->geometry().bottom(), rows->geometry().top());
    }
  }
  // The font belongs to the whole application and the fixture does not restore it, so it is put
  // back for later tests.
  QApplication::setFont(QFont());
}

}  // namespace
