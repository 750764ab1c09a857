#include "platform/shell/message_box.h"

#include <gtest/gtest.h>

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QMessageBox>
#include <vector>

#include "platform/shell/tests/full_screen_window.h"

namespace {

TEST(MessageBoxSeam, RecordsCaptionTextAndTypeAndAnswers) {
  std::vector<shell::MessageBoxCall> calls;
  {
    shell::ScopedMessageBoxHook record([&](const shell::MessageBoxCall& c) {
      calls.push_back(c);
      return 7;
    });
    EXPECT_EQ(shell::MessageBox("Puter passes.", MB_OK | MB_ICONINFORMATION), 7);
    EXPECT_EQ(shell::MessageBox("That domino won't play there!"), 7);
  }
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].caption, "Pivra");
  EXPECT_EQ(calls[0].text, "Puter passes.");
  EXPECT_EQ(calls[0].type, MB_OK | MB_ICONINFORMATION);
  EXPECT_EQ(calls[1].text, "That domino won't play there!");
  EXPECT_EQ(calls[1].type, MB_OK);
  EXPECT_FALSE(shell::MessageBoxHookSlot());
}

struct BoxCase {
  unsigned type;
  QMessageBox::Icon icon;
};

class RealMessageBox : public testing::TestWithParam<BoxCase> {};

// The real box, shown over a full-screen window: it belongs to that window (so the window
// manager keeps it above), has the caption, the text as plain text, the icon and one OK button, and
// has the keyboard.
TEST_P(RealMessageBox, ShowsAboveTheGameWithCaptionTextIconAndOneButton) {
  shell_testing::FullScreenWindow frame;
  QWidget* framePointer = &frame;
  const BoxCase c = GetParam();
  bool inspected = false;
  shell_testing::WhenModalShows([&, framePointer](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr);
    inspected = true;
    EXPECT_EQ(box->windowTitle(), "Pivra");
    EXPECT_EQ(box->text(), "Nice game, but that rascal,\nPuter won again!");
    EXPECT_EQ(box->textFormat(), Qt::PlainText);
    EXPECT_EQ(box->icon(), c.icon);
    EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
    EXPECT_EQ(box->parentWidget(), framePointer);
    // Activation reaches the window after the show; look once the window system has spoken.
    shell_testing::WhenModalShows([&, box](QWidget*) {
      EXPECT_EQ(QApplication::activeWindow(), box);
      box->button(QMessageBox::Ok)->click();
    });
  });
  EXPECT_EQ(shell::MessageBox("Nice game, but that rascal,\nPuter won again!", c.type),
            shell::IDOK);
  EXPECT_TRUE(inspected);
}

INSTANTIATE_TEST_SUITE_P(
    Types, RealMessageBox,
    testing::Values(BoxCase{MB_OK, QMessageBox::NoIcon},
                    BoxCase{MB_OK | MB_ICONINFORMATION, QMessageBox::Information},
                    BoxCase{MB_OK | MB_ICONEXCLAMATION, QMessageBox::Warning}));

}  // namespace
