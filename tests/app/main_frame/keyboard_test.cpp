// The shortcuts beside the toolbar, the double click on the table, and a saved game named on
// the command line.
#include <QAction>
#include <QFile>
#include <QTest>

#include "platform/shell/file_dialog.h"
#include "platform/shell/help.h"
#include "savegame/save_game_record.h"
#include "tests/app/main_frame/main_frame_testing.h"

namespace {

// Finds toolbar actions by object name so the tests can check their keys and tooltips. The other
// tests start the real program through the fixture, send keys and mouse events to its widgets, and
// read the outcome from the game's globals, the height of a domino and the status pane. Hooks
// stand in for the file dialogs and the help viewer and record what was asked. Start has to come
// before any use of frame, and a first click on the table must make the down before a hand domino
// can be lifted.
QAction* ToolbarAction(CMainFrame* frame, const char* name) {
  return frame->toolBar->findChild<QAction*>(QString::fromLatin1(name));
}

struct ShortcutCase {
  const char* button;
  const char* keys;  // empty: the button has none
};

TEST_F(MainFrameTest, EachButtonHasItsShortcutAndItsTooltipNamesIt) {
  ASSERT_NO_FATAL_FAILURE(Start());
  const ShortcutCase cases[] = {{"New", "Ctrl+N"},  {"Open", "Ctrl+O"}, {"Save", "Ctrl+S"},
                                {"Pref", "Ctrl+,"}, {"Help", "F1"},     {"About", "Shift+F1"},
                                {"Exit", "Ctrl+Q"}, {"Draw", "D"}};
  for (const ShortcutCase& c : cases) {
    QAction* action = ToolbarAction(frame, c.button);
    ASSERT_NE(action, nullptr) << c.button;
    const QKeySequence keys(QString::fromLatin1(c.keys));
    EXPECT_EQ(action->shortcut(), keys) << c.button;
    // An empty text is contained in every string, so the tooltip check would prove nothing for a
    // button without keys.
    if (!keys.isEmpty()) {
      EXPECT_TRUE(action->toolTip().contains(keys.toString(QKeySequence::NativeText)))
          << c.button << ": " << action->toolTip().toStdString();
    }
  }
}

// The keys do what their buttons do, and only when the buttons would.
TEST_F(MainFrameTest, ShortcutsDealDrawLowerSaveOpenHelpAndQuit) {
  // The hook pushes one entry for each dialog, so this vector checks the order as well as the
  // number of dialogs.
  std::vector<bool> dialogs;  // save or open, in order
  shell::ScopedFileDialogHook dialogHook{[&](const shell::FileDialogCall& call) {
    dialogs.push_back(call.save);
    return std::string();
  }};
  int helps = 0;
  // Counts the call and reports success in one expression: the count is at least 1 once raised, so
  // the result is true.
  shell::ScopedHelpHook helpHook{[&](const shell::HelpCall&) { return ++helps > 0; }};
  ASSERT_NO_FATAL_FAILURE(Start());

  QTest::keyClick(frame, Qt::Key_D);
  EXPECT_EQ(g_playerHand[0], 0) << "D before a game";
  QTest::keyClick(frame, Qt::Key_N, Qt::ControlModifier);
  EXPECT_EQ(Pane(PANE_STATUS), "Status: Player's down");
  // This click plays the down, and Puter answers before it returns, so the turn is the player's
  // again on the next line.
  ASSERT_NO_FATAL_FAILURE(ClickTable(g_playerSlot[0]));
  ASSERT_EQ(g_playerTurn, 1);

  // Esc takes a lifted domino back down; then nothing is selected.
  const int lifted = g_playerHand[0];
  ASSERT_NO_FATAL_FAILURE(ClickTable(g_playerSlot[0]));
  ASSERT_EQ(DominoZ(lifted), LIFTED_Z);
  QTest::keyClick(frame, Qt::Key_Escape);
  EXPECT_EQ(DominoZ(lifted), TABLE_Z);
  EXPECT_EQ(g_selectedDomino, NO_SELECTION);

  // The first empty slot is where the draw must land. The down takes a hand of seven to six in
  // slots 0 to 5, so held stops at 6.
  int held = 0;
  while (held < HAND_SLOTS && g_playerHand[held] != 0) ++held;
  const int pile = g_bonePileNext;
  QTest::keyClick(frame, Qt::Key_D);
  EXPECT_EQ(g_bonePileNext, pile + 1);
  EXPECT_NE(g_playerHand[held], 0) << "D drew into the hand";

  QTest::keyClick(frame, Qt::Key_S, Qt::ControlModifier);
  QTest::keyClick(frame, Qt::Key_O, Qt::ControlModifier);
  EXPECT_EQ(dialogs, (std::vector<bool>{true, false}));
  QTest::keyClick(frame, Qt::Key_F1);
  EXPECT_EQ(helps, 1);
  frame->showFullScreen();
  frame->activateWindow();
  // Qt matches a window's shortcuts only while that window is active, so Ctrl+Q has to wait for
  // this.
  ASSERT_TRUE(QTest::qWaitForWindowActive(frame));

  QTest::keyClick(frame, Qt::Key_Q, Qt::ControlModifier);
  EXPECT_FALSE(frame->isVisible());
}

// The second press of a double click does not lower the domino the first one lifted.
TEST_F(MainFrameTest, ADoubleClickOnAHandDominoIsOnePress) {
  ASSERT_NO_FATAL_FAILURE(Start());
  ASSERT_NO_FATAL_FAILURE(ClickButton("New"));
  ASSERT_NO_FATAL_FAILURE(ClickTable(g_playerSlot[0]));
  ASSERT_EQ(g_playerTurn, 1);
  const int d = g_playerHand[0];
  ASSERT_NO_FATAL_FAILURE(ClickTable(g_playerSlot[0]));
  int x = 0, y = 0;
  // The domino has just been raised, so its point is projected at LIFTED_Z; at table height the
  // click could fall beside its picture.
  ASSERT_TRUE(frame->stageWnd.Stage()->ProjectToScreen(
      C3dTriple(g_playerSlot[0].x, g_playerSlot[0].y, LIFTED_Z), x, y));
  // The projection counts device pixels and mouse events count logical ones: at a ratio of 2, x =
  // 301 becomes 150.
  const qreal ratio = frame->stageWnd.devicePixelRatioF();
  QTest::mouseDClick(&frame->stageWnd, Qt::LeftButton, Qt::NoModifier,
                     QPoint(static_cast<int>(x / ratio), static_cast<int>(y / ratio)));
  // An ordinary second press would lower the domino but leave it selected, so it is the height
  // that tells the two cases apart.
  EXPECT_EQ(DominoZ(d), LIFTED_Z);
  EXPECT_EQ(g_selectedDomino, d);
}

TEST_F(MainFrameTest, AGameNamedOnTheCommandLineOpensOnceStartUpIsDone) {
  ASSERT_NO_FATAL_FAILURE(Start());
  ASSERT_NO_FATAL_FAILURE(ClickButton("New"));
  ASSERT_NO_FATAL_FAILURE(ClickTable(g_playerSlot[0]));
  const std::string saved = EncodeSaveGame();
  const QString path = configHome.filePath("given.dom");
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(saved.data(), static_cast<qint64>(saved.size()));
  file.close();

  // Wipes the first game, so that the match with saved below can only come from the file.
  ResetGameState();
  ASSERT_NO_FATAL_FAILURE(Start());
  app->OpenGameGivenOnCommandLine({QStringLiteral("pivra"), path});
  // Opening is not awaited by the call itself; qWaitFor keeps the event loop running until the
  // pane shows that it is done.
  ASSERT_TRUE(QTest::qWaitFor([&] { return Pane(PANE_STATUS) == "Status: Game opened"; }));
  EXPECT_EQ(EncodeSaveGame(), saved);
  EXPECT_TRUE(Consistent());

  // A file that is no game is refused as Open refuses it.
  app->OpenGameGivenOnCommandLine({QStringLiteral("pivra"), configHome.filePath("missing.dom")});
  ASSERT_TRUE(QTest::qWaitFor([&] { return BoxCount("Can't open game!") == 1; }));
  EXPECT_EQ(EncodeSaveGame(), saved);
}

}  // namespace
