// The program in another language: the toolbar, the status panes, the game's own texts and its
// message boxes read Spanish, and the help page opened is the Spanish one.
#include <QAction>
#include <QToolBar>

#include "app/language.h"
#include "platform/shell/help.h"
#include "tests/app/main_frame/main_frame_testing.h"

namespace {

// Spanish while the test runs, English again afterwards whatever happens.
class InSpanish : public MainFrameTest {
 protected:
  void SetUp() override {
    MainFrameTest::SetUp();
    ASSERT_EQ(InstallTranslations(QLocale(QLocale::Spanish, QLocale::Spain)), "es");
  }
  void TearDown() override {
    InstallTranslations(QLocale(QLocale::English, QLocale::UnitedStates));
    MainFrameTest::TearDown();
  }

  QAction* Action(const char* face) const {
    return frame->findChild<QToolBar*>(QStringLiteral("toolbar"))
        ->findChild<QAction*>(QString::fromLatin1(face));
  }
};

TEST_F(InSpanish, TheToolbarAndThePanesReadSpanish) {
  ASSERT_NO_FATAL_FAILURE(Start());
  struct Case {
    const char* face;
    const char* word;
    const char* tip;
  };
  const Case cases[] = {
      {"New", "Jugar", "Empezar una partida nueva"},
      {"Draw", "Robar", "Robar una ficha del pozo"},
      {"Pref", "Pref.", "Preferencias de Pivra"},
  };
  for (const Case& c : cases) {
    QAction* action = Action(c.face);
    ASSERT_NE(action, nullptr) << c.face;
    EXPECT_EQ(action->text(), QString::fromUtf8(c.word));
    // The key is named as Qt's own Spanish names it ("Control+N").
    const QString keys = action->shortcut().toString(QKeySequence::NativeText);
    EXPECT_EQ(action->toolTip(),
              QString::fromUtf8(c.tip) + (keys.isEmpty() ? QString() : " (" + keys + ")"));
  }
  EXPECT_EQ(Pane(0), "Pivra");
  EXPECT_EQ(Pane(2), "           Estado:  Sin partida                    ");
  EXPECT_EQ(Pane(5), "  Puntos del jugador: 0     ");
  EXPECT_EQ(Action("New")->shortcut().toString(QKeySequence::NativeText), "Control+N");

  // The game's own texts come through the same translator.
  ASSERT_NO_FATAL_FAILURE(ClickButton("New"));
  EXPECT_EQ(Pane(2), "Estado: Sale el jugador");
  EXPECT_EQ(Pane(4), "Puntos de Puter: 0");
  EXPECT_EQ(Pane(5), "Puntos del jugador: 0");
}

TEST_F(InSpanish, AMessageBoxReadsSpanishAndHelpIsTheSpanishPage) {
  ASSERT_NO_FATAL_FAILURE(Start());
  std::vector<shell::HelpCall> calls;
  shell::ScopedHelpHook noViewer{[&calls](const shell::HelpCall& call) {
    calls.push_back(call);
    return false;
  }};
  ASSERT_NO_FATAL_FAILURE(ClickButton("Help"));
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].file, shell::HelpFilePath("es"));
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text.rfind("No se puede abrir la página de ayuda: ", 0), 0u) << boxes[0].text;
}

}  // namespace
