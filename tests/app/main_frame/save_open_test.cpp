// Save and Open from the toolbar, with the file dialog answered by the test.
#include <QFile>

#include "platform/shell/file_dialog.h"
#include "savegame/save_game_record.h"
#include "tests/app/main_frame/main_frame_testing.h"

namespace {

// Saves and opens games through the toolbar while a hook answers the file dialogs. The hook
// records each request and returns answer as it stands at that moment, so a test sets answer
// before it clicks Save or Open. Whole games are compared by their encoded text, and the table by
// the positions of its dominoes.
class SaveOpenTest : public MainFrameTest {
 protected:
  // The name the dialog hands back, and the dialogs that were asked for.
  std::string answer;
  std::vector<shell::FileDialogCall> dialogs;
  shell::ScopedFileDialogHook dialogHook{[this](const shell::FileDialogCall& call) {
    dialogs.push_back(call);
    return answer;
  }};
};

TEST_F(SaveOpenTest, AGameSavedFromTheToolbarOpensAgainAsItWas) {
  Start();
  ClickButton("New");
  // Up to five actions put dominoes on the line, so the saved game holds more than a fresh deal.
  for (int i = 0; i < 5 && g_playerTurn == 1; ++i) PlayerActs();
  ASSERT_EQ(g_playerTurn, 1);
  const std::string saved = EncodeSaveGame();
  C3dTriple downAt;
  frame->dominoTable.Domino(Arm(1)[0].domino)->GetPosition(downAt);

  answer = configHome.filePath("table.dom").toStdString();
  ClickButton("Save");
  QFile file(QString::fromStdString(answer));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll().toStdString(), saved);

  ClickButton("New");
  // The new deal must differ from the saved game, or the comparison after Open would pass without
  // anything being read.
  ASSERT_NE(EncodeSaveGame(), saved);
  ClickButton("Open");
  EXPECT_EQ(EncodeSaveGame(), saved);
  EXPECT_EQ(Pane(PANE_STATUS), "Status: Game opened");
  EXPECT_TRUE(Consistent());
  // The table was laid out again where it stood.
  C3dTriple again;
  frame->dominoTable.Domino(Arm(1)[0].domino)->GetPosition(again);
  EXPECT_EQ(again.x, downAt.x);
  EXPECT_EQ(again.y, downAt.y);

  ASSERT_EQ(dialogs.size(), 2u);
  EXPECT_EQ(dialogs[0].title, "Save this Domino Game");
  EXPECT_TRUE(dialogs[0].save);
  EXPECT_EQ(dialogs[1].title, "Open a saved Domino Game");
  EXPECT_FALSE(dialogs[1].save);
}

TEST_F(SaveOpenTest, AFileThatIsNoGameIsRefusedAndTheTableStays) {
  Start();
  ClickButton("New");
  const std::string before = EncodeSaveGame();
  answer = configHome.filePath("not-a-game.dom").toStdString();
  QFile file(QString::fromStdString(answer));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(QByteArray(417, '\x01'));
  // Closing writes out the buffered bytes before Open reads the file, so the refusal is about its
  // content.
  file.close();
  ClickButton("Open");
  EXPECT_EQ(BoxCount("Can't open game!"), 1);
  EXPECT_EQ(EncodeSaveGame(), before);
  // The pane still shows the text left by New, so the refused file did not change the status
  // either.
  EXPECT_EQ(Pane(PANE_STATUS), "Status: Player's down");
}

}  // namespace
