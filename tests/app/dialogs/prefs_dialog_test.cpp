/*
 * Opens the preferences dialog for real, works its number boxes with simulated keys, and compares
 * three things that must stay in step: the text shown in the boxes, the pending globals with the
 * preview colour, and the pixels the dialog paints. Tests go through one fixture helper that
 * builds, shows and paints the dialog. Starting state, meaning the settings file and g_soundOn,
 * has to be in place before that helper runs. Message boxes raised while painting are read back
 * from the list boxes.
 */
#include "app/prefs_dialog.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <memory>

#include "app/aids/aid_rows.h"
#include "dialog_testing.h"
#include "game/rules/state.h"

namespace {

class PrefsDialogTest : public DialogTest {
 protected:
  // The dialog as the command opens it, shown and painted.
  CPrefsDialog& Open(const QString& bitmap = QString::fromLatin1(PREVIEW_BITMAP_137)) {
    // The new dialog is built before the assignment destroys the previous one, so a reference
    // returned by an earlier call dangles after this line.
    dialog = std::make_unique<CPrefsDialog>(nullptr, bitmap);
    dialog->show();
    // EXPECT, because ASSERT cannot be used in a function that returns a value. The wait and the
    // event pass let the first paint happen before a test looks at its results.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    QApplication::processEvents();
    return *dialog;
  }
  // Types into a number box as the player does: everything selected, then the keys.
  static void Type(CNumberBox* box, const QString& text) {
    box->setFocus();
    // Without the selection the keys would join the old text: 3 typed at the end of 10 would give
    // 103.
    box->Edit()->selectAll();
    QTest::keyClicks(box->Edit(), text);
  }
  // Matches the whole title, case included. Callers dereference the result at once, so the title
  // passed must exist in the dialog.
  QGroupBox* Group(const QString& title) const {
    for (QGroupBox* g : dialog->findChildren<QGroupBox*>()) {
      if (g->title() == title) return g;
    }
    return nullptr;
  }

  std::unique_ptr<CPrefsDialog> dialog;
};

// One opening of the dialog: settings and soundOn go in, and the remaining values are what must be
// shown. A null settings writes no file.
struct InitCase {
  const char* name;
  const char* settings;
  int soundOn;
  int background, dominoSet, speed;
  bool onChecked;
};

TEST_F(PrefsDialogTest, OpensWithTheStoredValuesTheirDefaultsAndCorrections) {
  // An absent key and a bad one may differ: with no bkcolor the background is 1, but 9 or 0 gives
  // 4. A bad domset gives 1, speed 15 is cut to 10, and a speed without digits becomes 1. A
  // soundOn of 3 still counts as on. The row without a file comes first because nothing in the
  // loop removes a file written by a later row.
  const InitCase cases[] = {
      {"no file: the background in force", nullptr, 1, 1, 1, 5, true},
      {"stored values", "[pivra]\nbkcolor=2\ndomset=6\nspeed=10.\n", 0, 2, 6, 10, false},
      {"speed 7.5 shows 7", "[pivra]\nspeed=7.5\n", 1, 1, 1, 7, true},
      {"colour and set out of range", "[pivra]\nbkcolor=9\ndomset=7\n", 3, 4, 1, 5, true},
      {"colour and set of 0", "[pivra]\nbkcolor=0\ndomset=0\n", 1, 4, 1, 5, true},
      {"speed above the range", "[PIVRA]\nSpeed=15.\n", 1, 1, 1, 10, true},
      {"speed without a number", "[pivra]\nspeed=fast\n", 1, 1, 1, 1, true},
  };
  for (const InitCase& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.settings) WriteSettings(c.settings);
    g_soundOn = c.soundOn;
    CPrefsDialog& d = Open();
    EXPECT_EQ(d.BackgroundBox()->Edit()->text(), QString::number(c.background));
    EXPECT_EQ(d.DominoSetBox()->Edit()->text(), QString::number(c.dominoSet));
    EXPECT_EQ(d.SpeedBox()->Edit()->text(), QString::number(c.speed));
    EXPECT_EQ(d.SoundOnButton()->isChecked(), c.onChecked);
    EXPECT_EQ(d.SoundOffButton()->isChecked(), !c.onChecked);
    // The pending values follow the numbers shown from the start.
    EXPECT_EQ(g_pendingBackground, c.background);
    EXPECT_EQ(g_pendingDominoSet, c.dominoSet);
    // The pending speed is a tenth of the number shown, not of the number stored: speed=7.5 shows
    // 7 and so gives 0.7.
    EXPECT_DOUBLE_EQ(g_pendingSpeed, c.speed * 0.1);
    EXPECT_EQ(g_previewColor.red, BackgroundPreviewColor(c.background).red);
    EXPECT_EQ(g_previewColor.blue, BackgroundPreviewColor(c.background).blue);
    // Opening the dialog writes nothing.
    if (!c.settings) {
      EXPECT_TRUE(Settings().lines.empty());
    }
  }
}

TEST_F(PrefsDialogTest, EachNumberBoxWrapsAtBothEndsOfItsRange) {
  CPrefsDialog& d = Open();
  struct Case {
    CNumberBox* box;
    int low, high;
  };
  for (const Case& c :
       {Case{d.SpeedBox(), 1, 10}, Case{d.DominoSetBox(), 1, 6}, Case{d.BackgroundBox(), 1, 5}}) {
    // The upper bounds 10, 6 and 5 differ, so the bound alone tells which box failed.
    SCOPED_TRACE(c.high);
    c.box->setFocus();
    c.box->SetPosition(c.high);
    // For the speed box the three steps read 10 up to 1, down to 10, down to 9.
    QTest::keyClick(c.box, Qt::Key_Up);
    EXPECT_EQ(c.box->Edit()->text(), QString::number(c.low));
    QTest::keyClick(c.box, Qt::Key_Down);
    EXPECT_EQ(c.box->Edit()->text(), QString::number(c.high));
    QTest::keyClick(c.box, Qt::Key_Down);
    EXPECT_EQ(c.box->Edit()->text(), QString::number(c.high - 1));
    // The arrows step from a number the player typed.
    Type(c.box, QString::number(c.low + 1));
    // The box stood at high - 1 before the typing, so a step taken from that old position would
    // show high instead of low + 2.
    QTest::keyClick(c.box, Qt::Key_Up);
    EXPECT_EQ(c.box->Edit()->text(), QString::number(c.low + 2));
  }
}

TEST_F(PrefsDialogTest, PendingValuesFollowTheTextOfTheBoxes) {
  CPrefsDialog& d = Open();
  struct Case {
    const char* text;
    int background;  // also the domino set the same text gives
    // Differs from the background where the ranges differ: 6 is a valid set but no valid
    // background, which falls back to 1.
    int dominoSet;
    double speed;
  };
  // Typed text is judged differently from stored values. A background outside 1 to 5 becomes 1
  // here, not 4, and the speed is not held to its range: 15 gives 1.5 and 7.5 gives 0.75. Leading
  // digits count, so 4abc reads as 4, while x reads as 0.
  const Case cases[] = {
      {"3", 3, 3, 0.3}, {"6", 1, 6, 0.6},  {"9", 1, 1, 0.9},    {"0", 1, 1, 0.0},
      {"x", 1, 1, 0.0}, {"15", 1, 1, 1.5}, {"7.5", 1, 1, 0.75}, {"4abc", 4, 4, 0.4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Type(d.BackgroundBox(), QString::fromLatin1(c.text));
    Type(d.DominoSetBox(), QString::fromLatin1(c.text));
    Type(d.SpeedBox(), QString::fromLatin1(c.text));
    // Whatever was typed stays in the box.
    EXPECT_EQ(d.SpeedBox()->Edit()->text(), QString::fromLatin1(c.text));
    EXPECT_EQ(g_pendingBackground, c.background);
    EXPECT_EQ(g_pendingDominoSet, c.dominoSet);
    EXPECT_DOUBLE_EQ(g_pendingSpeed, c.speed);
    const PreviewColor expected = BackgroundPreviewColor(c.background);
    EXPECT_EQ(g_previewColor.red, expected.red);
    EXPECT_EQ(g_previewColor.green, expected.green);
    EXPECT_EQ(g_previewColor.blue, expected.blue);
  }
  // The arrows move the pending values too.
  d.BackgroundBox()->SetPosition(4);
  QTest::keyClick(d.BackgroundBox(), Qt::Key_Up);
  EXPECT_EQ(g_pendingBackground, 5);
  // A literal value, so this check does not lean on BackgroundPreviewColor as the ones in the loop
  // do.
  EXPECT_EQ(g_previewColor.green, 228);
}

TEST_F(PrefsDialogTest, PreviewsShowThePendingSetAndColourInsideTheirBoxes) {
  const QImage bitmap = LoadPreviewBitmap(QString::fromLatin1(PREVIEW_BITMAP_137));
  ASSERT_FALSE(bitmap.isNull());
  EXPECT_EQ(bitmap.format(), QImage::Format_Indexed8);
  EXPECT_EQ(bitmap.colorCount(), 256);

  CPrefsDialog& d = Open();
  EXPECT_TRUE(Group(QStringLiteral("Domino Set"))->geometry().contains(d.DominoPreviewRect()));
  EXPECT_TRUE(Group(QStringLiteral("Background Color"))->geometry().contains(d.ColorPreviewRect()));
  EXPECT_FALSE(d.DominoPreviewRect().intersects(d.DominoSetBox()->geometry()));
  EXPECT_FALSE(d.ColorPreviewRect().intersects(d.BackgroundBox()->geometry()));

  for (int set = 1; set <= 6; ++set) {
    SCOPED_TRACE(set);
    d.DominoSetBox()->SetPosition(set);
    // There are six sets but only five backgrounds, so the sixth pass reuses background 2.
    d.BackgroundBox()->SetPosition(set <= 5 ? set : 2);
    // QImage equality also compares the format, so both pictures are brought to RGB32.
    const QImage shown = d.grab().toImage().convertToFormat(QImage::Format_RGB32);

    // The picture of the set, drawn as the dialog draws it.
    const QRect target = d.DominoPreviewRect();
    QImage expected(target.size(), QImage::Format_RGB32);
    QPainter painter(&expected);
    // The comparison is pixel for pixel, so the scaling hint and the target size must match the
    // dialog's own drawing.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The sets are stacked in one column of 20 by 41 pixel pictures; set 3 starts at row 82.
    painter.drawImage(QRect(QPoint(0, 0), target.size()), bitmap, QRect(0, 41 * (set - 1), 20, 41));
    painter.end();
    // The rectangle is in widget coordinates, which address the grabbed pixels directly only at a
    // device pixel ratio of 1.
    EXPECT_EQ(shown.copy(target), expected);

    const QColor swatch = shown.pixelColor(d.ColorPreviewRect().center());
    EXPECT_EQ(swatch, QColor(g_previewColor.red, g_previewColor.green, g_previewColor.blue));
  }
}

TEST_F(PrefsDialogTest, MissingBitmapIsReportedOncePerPaintRequestAndDrawsNoPreview) {
  CPrefsDialog& d = Open(QStringLiteral("/nonexistent/bitmap-137.bmp"));
  // ASSERT, since the lines below index the first entry.
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, "Pivra");
  EXPECT_EQ(boxes[0].text, "Can't get memory....can't load dominoes");
  EXPECT_EQ(boxes[0].type, MB_ICONEXCLAMATION);

  // Repaints the dialog did not ask for (the box going away) bring no new box.
  d.repaint();
  // update() only queues a paint, unlike repaint(), so the events must be processed before
  // counting again.
  d.update();
  QApplication::processEvents();
  EXPECT_EQ(boxes.size(), 1u);

  // A new set is a new request.
  QTest::keyClick(d.DominoSetBox(), Qt::Key_Up);
  QApplication::processEvents();
  EXPECT_EQ(boxes.size(), 2u);

  const QImage shown = d.grab().toImage();
  EXPECT_NE(shown.pixelColor(d.ColorPreviewRect().center()), QColor(255, 228, 228));
}

TEST_F(PrefsDialogTest, IsLaidOutInDialogUnitsOfItsFont) {
  CPrefsDialog& d = Open();
  const QFontMetrics metrics(d.font());
  // A horizontal unit is a quarter of the average letter width, taken over 52 letters; a vertical
  // unit is an eighth of the font height. With letters averaging 8 pixels a unit is 2 pixels and
  // the dialog 508 wide.
  const double unitX = metrics.horizontalAdvance(
                           QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) /
                       52.0 / 4.0;
  const double unitY = metrics.height() / 8.0;
  EXPECT_EQ(d.windowTitle(), QStringLiteral("Pivra Preferences"));
  // The tolerance allows the average letter width to be off by a whole pixel, which is a quarter
  // pixel per unit, plus one pixel for rounding: 64.5 pixels over 254 units.
  EXPECT_NEAR(d.width(), 254 * unitX, 254 * 0.25 + 1);
  // The designed 175 units hold the designed controls; the level and aid rows below grow it.
  EXPECT_NEAR(d.AidRows()->y(), 165 * unitY, 2);
  // The aid rows start at unit 165, so this leaves 6 units below them whatever their height.
  EXPECT_NEAR(d.height(), 171 * unitY + d.AidRows()->height(), 2);
  EXPECT_NEAR(d.OkButton()->x(), 141 * unitX, 141 * 0.25 + 1);
  EXPECT_NEAR(d.CancelButton()->y(), 20 * unitY, 1);
  EXPECT_TRUE(d.OkButton()->isDefault());
  // Controls do not overlap one another.
  EXPECT_FALSE(d.OkButton()->geometry().intersects(d.CancelButton()->geometry()));
  EXPECT_FALSE(d.SoundOnButton()->geometry().intersects(d.SoundOffButton()->geometry()));
}

}  // namespace
