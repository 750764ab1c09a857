// The table as a screen reader reads it: the hand dominoes by name, the lifted one selected, the
// open ends while one is lifted, the counts; the keyboard's focus as accessible focus; and each
// play, draw and pass said on the news line as it happens.
#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <vector>

#include "app/table_words.h"
#include "game/rules/playable.h"
#include "tests/app/main_frame/main_frame_testing.h"

namespace {

// The events themselves reach a screen reader only through the desktop's accessibility bus:
// the end-to-end test listens there. Here the tree is read as a screen reader reads it.
class AccessibleTableTest : public MainFrameTest {
 protected:
  QAccessibleInterface* Table() { return QAccessible::queryAccessibleInterface(&frame->stageWnd); }
  void Press(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }
};

TEST_F(AccessibleTableTest, TheHandTheEndsAndTheCountsReadAsTheTableStands) {
  ASSERT_NO_FATAL_FAILURE(Start());
  ASSERT_NO_FATAL_FAILURE(ClickButton("New"));
  ASSERT_NO_FATAL_FAILURE(ClickTable(g_playerSlot[0]));  // the down; Puter answers
  ASSERT_EQ(g_playerTurn, 1);
  QAccessibleInterface* table = Table();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->text(QAccessible::Name), QStringLiteral("Table"));

  auto names = [&] {
    std::vector<std::string> all;
    for (int i = 0; i < table->childCount(); ++i)
      all.push_back(table->child(i)->text(QAccessible::Name).toStdString());
    return all;
  };
  // The hand in its order, the open ends in theirs, the counts and the news line last.
  std::vector<std::string> expected;
  int hand = 0;
  for (; g_playerHand[hand] != 0; ++hand)
    expected.push_back(DominoName(g_playerHand[hand]).toStdString());
  const std::vector<int> arms = OpenArms();
  ASSERT_GE(arms.size(), 2u);
  for (int arm : arms) expected.push_back(OpenEndText(arm).toStdString());
  int puter = 0;
  while (g_puterHand[puter] != 0) ++puter;
  expected.push_back("Puter holds " + std::to_string(puter) + " dominoes");
  expected.push_back("Bone pile: " + std::to_string(BONE_PILE_ENTRIES - g_bonePileNext) +
                     " dominoes");
  expected.push_back(Pane(PANE_STATUS).toStdString());
  EXPECT_EQ(names(), expected);
  EXPECT_EQ(table->child(hand)->role(), QAccessible::ListItem);
  EXPECT_EQ(table->child(table->childCount() - 1)->role(), QAccessible::StatusBar);

  // Lifted, the domino is selected; the rest are not.
  ASSERT_NO_FATAL_FAILURE(ClickTable(g_playerSlot[1]));
  EXPECT_TRUE(table->child(1)->state().selected);
  EXPECT_FALSE(table->child(0)->state().selected);
  EXPECT_FALSE(table->child(2)->state().selected);
}

TEST_F(AccessibleTableTest, KeysMoveTheAccessibleFocusAndPlaysAreSaid) {
  ASSERT_NO_FATAL_FAILURE(Start());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::ControlModifier);
  ASSERT_EQ(g_playerTurn, 1);
  QAccessibleInterface* table = Table();
  QAccessibleInterface* news = table->child(table->childCount() - 1);
  EXPECT_EQ(news->text(QAccessible::Name), QStringLiteral("Status: Player's down"));
  EXPECT_TRUE(
      news->text(QAccessible::Description).contains(QStringLiteral("Status: Shuffling...")));
  EXPECT_EQ(table->focusChild(), nullptr) << "no focus before a key";

  // The focus is where the mark is, on the table's own items.
  for (int k : {0, 1}) {
    Press(Qt::Key_Right);
    QAccessibleInterface* focused = table->focusChild();
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(focused->text(QAccessible::Name), DominoName(g_playerHand[k]));
    EXPECT_TRUE(focused->state().focused);
    EXPECT_EQ(table->indexOfChild(focused), k);
  }

  // The down by Enter and Puter's whole answer are said, in order, and can be read again.
  const int down = g_playerHand[1];
  Press(Qt::Key_Return);
  const QStringList said = news->text(QAccessible::Description).split(QLatin1Char('\n'));
  ASSERT_GE(said.size(), 2);
  EXPECT_EQ(said.front(), QStringLiteral("You play %1 on the right end.").arg(DominoName(down)));
  int puterPlays = 0, puterDraws = 0;
  for (const QString& line : said) {
    puterPlays += line.startsWith(QStringLiteral("Puter plays ")) ? 1 : 0;
    puterDraws += line.startsWith(QStringLiteral("Puter draws. Bone pile: ")) ? 1 : 0;
  }
  EXPECT_EQ(puterPlays, 1);
  EXPECT_EQ(puterDraws, g_bonePileNext - FIRST_PILE_DRAW);
  EXPECT_TRUE(said.contains(QStringLiteral("Status: Player's turn")));
  EXPECT_EQ(news->text(QAccessible::Name), said.back());
}

// Puter scoring 10 with a play and 10 again at the hand's end is two scores to hear, though the
// status pane reads the same; an unchanged score pane is not said again.
TEST_F(AccessibleTableTest, EveryStatusIsSaidEvenTheSameTwiceButUnchangedScoresAreNot) {
  ASSERT_NO_FATAL_FAILURE(Start());
  QAccessibleInterface* table = Table();
  QAccessibleInterface* news = table->child(table->childCount() - 1);
  frame->accessibleTable->PlayerActs();
  for (int i = 0; i < 2; ++i) {
    frame->SetPaneText(PANE_STATUS, "Status: Puter scores  10");
    frame->SetPaneText(PANE_PUTER_SCORE, "Puter's Score: 10");
  }
  EXPECT_EQ(
      news->text(QAccessible::Description),
      QStringLiteral("Status: Puter scores  10\nPuter's Score: 10\nStatus: Puter scores  10"));
}

TEST_F(AccessibleTableTest, EveryToolbarCommandHasANameAndADescriptionWithItsKey) {
  ASSERT_NO_FATAL_FAILURE(Start());
  const struct {
    const char* name;
    const char* key;
  } commands[] = {{"Minimize", "Ctrl+M"}, {"New", "Ctrl+N"},  {"Open", "Ctrl+O"},
                  {"Save", "Ctrl+S"},     {"Pref", "Ctrl+,"}, {"Help", "F1"},
                  {"About", "Shift+F1"},  {"Exit", "Ctrl+Q"}, {"Draw", "D"}};
  for (const auto& c : commands) {
    QToolButton* button = nullptr;
    for (QToolButton* b : frame->toolBar->findChildren<QToolButton*>()) {
      if (QAccessible::queryAccessibleInterface(b)->text(QAccessible::Name) ==
          QLatin1String(c.name))
        button = b;
    }
    ASSERT_NE(button, nullptr) << c.name;
    const QString description =
        QAccessible::queryAccessibleInterface(button)->text(QAccessible::Description);
    EXPECT_TRUE(description.contains(
        QKeySequence(QString::fromLatin1(c.key)).toString(QKeySequence::NativeText)))
        << c.name << ": " << description.toStdString();
  }
}

}  // namespace
