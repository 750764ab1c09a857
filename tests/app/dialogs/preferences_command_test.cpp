/*
 * Runs the Preferences command as a player would and checks its effects on the settings file, the
 * globals and the table on show. StartUp writes a file, reads it and builds a table; Run opens the
 * modal dialog and works it from a timer; the Expect helpers then compare file and table with what
 * was noted before. The last test covers only the text form of a speed.
 */
#include "app/preferences_command.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <clocale>
#include <functional>
#include <map>

#include "app/prefs_dialog.h"
#include "app/settings.h"
#include "dialog_testing.h"
#include "game/rules/state.h"
#include "platform/shell/profile.h"
#include "scene3d/domino_colors.h"
#include "scene3d/domino_table.h"

namespace {

// Uses the engine's own packing, so expected and stored colours are rounded alike and can be
// compared exactly.
rm::D3DCOLOR Packed(const TableColor& c) {
  return rm::D3DRMCreateColorRGB(static_cast<float>(c.red), static_cast<float>(c.green),
                                 static_cast<float>(c.blue));
}

// A played-out table: the table in the colours of the settings and some dominoes placed.
class PreferencesCommandTest : public DialogTest {
 protected:
  // The settings as start-up reads them from the file.
  void StartUp(const std::string& settings) {
    if (!settings.empty()) WriteSettings(settings);
    ReadSpeedAndDominoSet(profile::SettingsPath());
    ReadBackgroundAndSound(profile::SettingsPath());
    // The table has colours for sets 1 to 6 only, so any other number becomes 1 before it is
    // built.
    if (g_dominoSet < 1 || g_dominoSet > 6) g_dominoSet = 1;
    table.BuildTableScene(g_dominoSet, g_backgroundChoice);
    for (int domino : {3, 17, 28})
      table.PlaceDomino(domino, 0, 2, C3dTriple(1.0 * domino, 0.0, 19.0), 1, false);
    // Taken after the dominoes are placed; ExpectSameDeal compares these pointers to tell a
    // recoloured table from a rebuilt one.
    sceneBefore = table.GetScene();
    for (int i = 1; i <= CDominoTable::DOMINO_COUNT; ++i) shapesBefore[i] = table.GetShape(i);
  }

  // Runs the command; `act` works the dialog while it is open.
  void Run(const std::function<void(CPrefsDialog&)>& act) {
    // OnPreferences does not return until the dialog closes, so the timer has to find and work the
    // dialog from inside its event loop.
    bool acted = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      auto* dialog = dynamic_cast<CPrefsDialog*>(QApplication::activeModalWidget());
      if (!dialog || acted) return;
      // Set before act runs, because handling its events may let the timer fire again while the
      // dialog is still open.
      acted = true;
      act(*dialog);
    });
    poll.start(1);
    OnPreferences(nullptr, table, [this] { ++renders; });
    // If no dialog had come up, tests that expect no change would pass without having tried
    // anything.
    EXPECT_TRUE(acted);
  }
  static void Ok(CPrefsDialog& d) { QTest::mouseClick(d.OkButton(), Qt::LeftButton); }
  static void Type(CNumberBox* box, const char* text) {
    box->setFocus();
    // Selecting the text first makes the keys replace the number shown instead of adding digits to
    // it.
    box->Edit()->selectAll();
    QTest::keyClicks(box->Edit(), QString::fromLatin1(text));
  }

  rm::D3DCOLOR BodyColor() const {
    return table.GetShape(CDominoTable::BODY_PROTOTYPE)->meshBuilder->GetColor();
  }
  rm::D3DCOLOR PipColor() const {
    return table.GetShape(CDominoTable::PIP_PROTOTYPE)->meshBuilder->GetColor();
  }
  rm::D3DCOLOR BarColor() const {
    return table.GetShape(CDominoTable::BAR_PROTOTYPE)->meshBuilder->GetColor();
  }
  rm::D3DCOLOR Background() const { return table.GetScene()->backgroundColor; }
  // The table is the one dealt before: same scene, same dominoes, still in it.
  void ExpectSameDeal() const {
    EXPECT_EQ(table.GetScene(), sceneBefore);
    for (int i = 1; i <= CDominoTable::DOMINO_COUNT; ++i)
      EXPECT_EQ(table.GetShape(i), shapesBefore[i]);
    // A shape can exist without hanging in the scene, so equal pointers alone would not show that
    // the domino is still on the table.
    EXPECT_TRUE(table.GetShape(17)->HasAncestor(sceneBefore));
  }
  // The file after the command is the file before with exactly these keys changed, and every
  // other line as it was.
  void ExpectWritten(const IniFile& before, const std::map<std::string, std::string>& changes) {
    const IniFile after = Settings();
    // Comparing the whole maps catches a key added or lost as well as a wrong value.
    std::map<std::string, std::string> expected = before.values;
    for (const auto& [key, value] : changes) expected[key] = value;
    EXPECT_EQ(after.values, expected);
    for (const std::string& line : before.lines) {
      const bool changedKey = [&] {
        for (const auto& [key, value] : changes) {
          // Only the key name is left: "pivra.speed" gives "speed=". When speed changes, the
          // "speed=3" line of another section is passed over here too, but the map comparison
          // above still holds its value.
          const std::string name = key.substr(key.find('.') + 1);
          if (line.rfind(name + "=", 0) == 0) return true;
        }
        return false;
      }();
      if (!changedKey) {
        EXPECT_NE(std::find(after.lines.begin(), after.lines.end(), line), after.lines.end())
            << line;
      }
    }
  }

  CDominoTable table;
  C3dScene* sceneBefore = nullptr;
  C3dShape* shapesBefore[CDominoTable::DOMINO_COUNT + 1] = {};
  int renders = 0;
};

// Text the command must carry through untouched, with a speed key in another section that it must
// not take for its own.
constexpr const char* KEPT = "; the player's own notes\n[other]\nspeed=3\n\n";

// With no "bkcolor" the dialog shows the black table in force, and OK leaves it black.
TEST_F(PreferencesCommandTest, OkWithoutAKeyKeepsTheBackgroundInForce) {
  StartUp("");
  const rm::D3DCOLOR background = Background();
  Run(Ok);
  // Sound is stored by OK even when nobody touched it; the background and the other settings get
  // no key.
  ExpectWritten({}, {{"pivra.sound", "1"}});
  EXPECT_EQ(g_backgroundChoice, 1);
  EXPECT_EQ(Background(), background);
  EXPECT_EQ(Background(), Packed({0.0, 0.0, 0.0}));
  EXPECT_EQ(renders, 0);
  ExpectSameDeal();
}

TEST_F(PreferencesCommandTest, OkWithNothingChangedWritesOnlySound) {
  StartUp(std::string(KEPT) + "[pivra]\nspeed=4.\ndomset=2\nbkcolor=3\nsound=1\n");
  const IniFile before = Settings();
  const rm::D3DCOLOR body = BodyColor();
  Run(Ok);
  ExpectWritten(before, {});
  // With sound already in the file its line is written back the same, so the text must match to
  // the byte.
  EXPECT_EQ(SettingsText(),
            std::string(KEPT) + "[pivra]\nspeed=4.\ndomset=2\nbkcolor=3\nsound=1\n");
  EXPECT_EQ(renders, 0);
  EXPECT_EQ(BodyColor(), body);
}

TEST_F(PreferencesCommandTest, SpeedAloneIsStoredWithoutARedraw) {
  struct Case {
    const char* stored;
    const char* typed;  // null: OK without touching anything
    const char* written;
    double step;
  };
  // The step is a tenth of the speed, held between 0.1 and 1.0: 7.5 gives 0.75, 15 gives 1.0 and 0
  // gives 0.1. The file keeps the number typed, not the limited one. In the first row the box
  // shows 7 for the stored 7.5, so OK alone changes the speed to "7." and the step to 0.7.
  const Case cases[] = {
      {"7.5", nullptr, "7.", 0.7},  // opens as 7
      {"5.0", "15", "15.", 1.0},   {"5.0", "7.5", "7.5", 0.75}, {"5.0", "0", "0.", 0.1},
      {"5.0", "10", "10.", 1.0},   {"5.0", "nan", "nan", 0.1},  // names no speed: the slowest step,
                                                                // never a NaN step
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.written);
    // The cases share one fixture, so globals changed by the last OK are put back and the table is
    // built again by StartUp.
    ResetGameState();
    g_soundOn = 1;
    StartUp(std::string(KEPT) + "[pivra]\nbkcolor=2\ndomset=3\nspeed=" + c.stored + "\n");
    const IniFile before = Settings();
    renders = 0;
    Run([&](CPrefsDialog& d) {
      if (c.typed) Type(d.SpeedBox(), c.typed);
      Ok(d);
    });
    ExpectWritten(before, {{"pivra.speed", c.written}, {"pivra.sound", "1"}});
    EXPECT_DOUBLE_EQ(g_moveStep, c.step);
    EXPECT_EQ(renders, 0);
    // Start-up reads back what was stored.
    EXPECT_DOUBLE_EQ(MoveStepFromSpeed(c.written), c.step);
  }
}

TEST_F(PreferencesCommandTest, NewSetRecoloursThePrototypesOfTheDealtTable) {
  StartUp(std::string(KEPT) + "[pivra]\nbkcolor=1\ndomset=1\n");
  const IniFile before = Settings();
  const rm::D3DCOLOR background = Background();
  Run([](CPrefsDialog& d) {
    // The presses go from 1 to 6, 5 and 4.
    QTest::keyClick(d.DominoSetBox(), Qt::Key_Down);  // 1 wraps to 6
    QTest::keyClick(d.DominoSetBox(), Qt::Key_Down);
    QTest::keyClick(d.DominoSetBox(), Qt::Key_Down);
    Ok(d);
  });
  ExpectWritten(before, {{"pivra.domset", "4"}, {"pivra.sound", "1"}});
  EXPECT_EQ(g_dominoSet, 4);
  EXPECT_EQ(BodyColor(), Packed(DominoSetColor(4).body));
  EXPECT_EQ(PipColor(), Packed(DominoSetColor(4).pips));
  EXPECT_EQ(BarColor(), Packed(DominoSetColor(4).pips));
  // Reads the colour through a dealt domino, to show that changing the prototype reaches the
  // shapes already on the table.
  EXPECT_EQ(table.GetShape(17)->GetVisual()->AsMeshBuilder()->GetColor(),
            Packed(DominoSetColor(4).body));
  EXPECT_EQ(Background(), background);
  // One redraw covers the body, pip and bar colours together.
  EXPECT_EQ(renders, 1);
  ExpectSameDeal();
}

TEST_F(PreferencesCommandTest, NewBackgroundChangesTheSceneAtOnce) {
  StartUp("[pivra]\nbkcolor=4\ndomset=5\nsound=0\n");
  const IniFile before = Settings();
  const rm::D3DCOLOR body = BodyColor();
  Run([](CPrefsDialog& d) {
    Type(d.BackgroundBox(), "2");
    Ok(d);
  });
  ExpectWritten(before, {{"pivra.bkcolor", "2"}, {"pivra.sound", "0"}});
  EXPECT_EQ(g_backgroundChoice, 2);
  // The colour is written out here, so the test does not depend on the table of background
  // colours.
  EXPECT_EQ(Background(), Packed({0.808, 0.871, 0.937}));
  EXPECT_EQ(BodyColor(), body);
  EXPECT_EQ(renders, 1);
  ExpectSameDeal();
}

TEST_F(PreferencesCommandTest, SoundOffIsStoredByOk) {
  StartUp(std::string(KEPT) + "[pivra]\nbkcolor=3\nspeed=5.0\n");
  const IniFile before = Settings();
  Run([](CPrefsDialog& d) {
    QTest::mouseClick(d.SoundOffButton(), Qt::LeftButton);
    Ok(d);
  });
  // The file's "5.0" must stay as it is: an unchanged speed is not rewritten in the "5." form the
  // command would use.
  ExpectWritten(before, {{"pivra.sound", "0"}});
  EXPECT_EQ(g_soundOn, 0);
  EXPECT_EQ(renders, 0);
}

TEST_F(PreferencesCommandTest, CancelStoresAndChangesNothing) {
  const std::string settings =
      std::string(KEPT) + "[pivra]\nbkcolor=3\ndomset=2\nspeed=6.\nsound=1\n";
  StartUp(settings);
  const rm::D3DCOLOR body = BodyColor(), background = Background();
  // Every setting is altered before Cancel, so any that was applied early would show below.
  Run([](CPrefsDialog& d) {
    QTest::mouseClick(d.SoundOffButton(), Qt::LeftButton);
    Type(d.SpeedBox(), "9");
    Type(d.BackgroundBox(), "5");
    QTest::keyClick(d.DominoSetBox(), Qt::Key_Up);
    QTest::mouseClick(d.CancelButton(), Qt::LeftButton);
  });
  EXPECT_EQ(SettingsText(), settings);
  EXPECT_EQ(g_soundOn, 1);
  // The stored 6 gives a step of 0.6; the typed 9 would have given 0.9.
  EXPECT_DOUBLE_EQ(g_moveStep, 0.6);
  EXPECT_EQ(g_dominoSet, 2);
  EXPECT_EQ(g_backgroundChoice, 3);
  EXPECT_EQ(BodyColor(), body);
  EXPECT_EQ(Background(), background);
  EXPECT_EQ(renders, 0);
}

TEST(SpeedText, WritesThreeSignificantDigitsWithAPointWhateverTheLocale) {
  // A decimal comma must never reach the file, whatever locale the desktop sets.
  const char* german = std::setlocale(LC_ALL, "de_DE.UTF-8");
  const QLocale savedLocale;
  QLocale::setDefault(QLocale(QLocale::German));
  // The point stays even without decimals, as in "7.". A step turned back into a speed, 7 * 0.1 *
  // 10, may miss 7 by a rounding error, which three digits hide; 1234 needs more digits than that
  // and goes to the exponent form.
  const struct {
    double value;
    const char* text;
  } cases[] = {{7.0, "7."},          {15.0, "15."}, {7.5, "7.5"},   {0.0, "0."},
               {7 * 0.1 * 10, "7."}, {10.0, "10."}, {2.25, "2.25"}, {0.125, "0.125"},
               {1234.0, "1.23e+03"}, {-3.0, "-3."}};
  for (const auto& c : cases) EXPECT_EQ(SpeedText(c.value), c.text) << c.value;
  // Both locales hold for the whole process, so they are put back for the tests that follow.
  QLocale::setDefault(savedLocale);
  if (german) std::setlocale(LC_ALL, "C");
}

}  // namespace
