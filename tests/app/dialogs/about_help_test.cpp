/*
 * Checks the About box and the Help command on real widgets. The About test lays out and closes
 * the dialog with a click; the Help tests run the command on a shown window while a hook takes the
 * place of the page viewer and the base fixture records message boxes.
 */
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "app/about_dialog.h"
#include "app/help_command.h"
#include "dialog_testing.h"
#include "platform/shell/help.h"

namespace {

using AboutHelpTest = DialogTest;

TEST_F(AboutHelpTest, AboutShowsTheIconNameAndVersionAndClosesWithOk) {
  CAboutDialog about;
  EXPECT_EQ(about.windowTitle(), QStringLiteral("About pivra"));
  EXPECT_EQ(about.TextLabel()->text(), QStringLiteral("Pivra   -  Version 1.6"));
  EXPECT_EQ(about.TextLabel()->textFormat(), Qt::PlainText);
  EXPECT_FALSE(about.IconLabel()->pixmap().isNull());
  EXPECT_TRUE(about.OkButton()->isDefault());
  // A text too long for the designed layout would show here as a widget reaching outside the
  // dialog.
  for (QWidget* w :
       {static_cast<QWidget*>(about.IconLabel()), static_cast<QWidget*>(about.TextLabel()),
        static_cast<QWidget*>(about.OkButton())}) {
    EXPECT_TRUE(about.rect().contains(w->geometry()));
  }
  EXPECT_FALSE(about.TextLabel()->geometry().intersects(about.OkButton()->geometry()));

  // exec() blocks in its own event loop, so the click is queued first and delivered once that loop
  // runs.
  QTimer::singleShot(0, [&about] { QTest::mouseClick(about.OkButton(), Qt::LeftButton); });
  EXPECT_EQ(about.exec(), QDialog::Accepted);
}

class HelpTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    window.resize(320, 200);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  }
  QWidget window;
  std::vector<shell::HelpCall> calls;
  bool minimizedWhenOpened = false;
  bool viewerOpens = true;
  // Noting the window state inside the call is what proves the order, minimize first and open
  // second. The returned flag tells the command whether the page opened. Declared last, the hook
  // is removed before the members it writes to are destroyed.
  shell::ScopedHelpHook hook{[this](const shell::HelpCall& call) {
    minimizedWhenOpened = window.isMinimized();
    calls.push_back(call);
    return viewerOpens;
  }};
};

TEST_F(HelpTest, MinimizesTheGameThenOpensThePageBesideTheProgramAtItsIndex) {
  OnHelp(&window);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_TRUE(minimizedWhenOpened);
  EXPECT_EQ(calls[0].anchor, "index");
  EXPECT_EQ(calls[0].file, shell::HelpFilePath());
  EXPECT_TRUE(window.isMinimized());
  EXPECT_TRUE(boxes.empty());

  // The page is installed where the program looks for it, with its index.
  QFile page(QString::fromStdString(calls[0].file));
  ASSERT_TRUE(page.open(QIODevice::ReadOnly));
  EXPECT_TRUE(page.readAll().contains("id=\"index\""));
}

TEST_F(HelpTest, WhenNothingOpensThePageThePlayerIsToldAndTheGameComesBack) {
  viewerOpens = false;
  OnHelp(&window);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_TRUE(minimizedWhenOpened);
  ASSERT_EQ(boxes.size(), 1u);
  // With a start position of 0, rfind matches only at the beginning, so the box must open with the
  // message and may go on with details.
  EXPECT_EQ(boxes[0].text.rfind(NO_HELP_MESSAGE, 0), 0u);
  EXPECT_NE(boxes[0].text.find(calls[0].file), std::string::npos);
  // The page is there, so what is missing is a program to show it, and the box says so.
  EXPECT_NE(boxes[0].text.find("no program to show it was found"), std::string::npos)
      << boxes[0].text;
  EXPECT_EQ(boxes[0].type, MB_ICONEXCLAMATION);
  EXPECT_FALSE(window.isMinimized());
}

}  // namespace
