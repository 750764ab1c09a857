// The main frame with its real widgets: the status panes, the Draw button's gate, the lifted
// selection, a refused play, the restore repaint and Exit.
#include <QLabel>
#include <QTest>

#include "game/rules/state.h"
#include "platform/core/message_types.h"
#include "platform/dd/present.h"
#include "tests/app/main_frame/main_frame_testing.h"

namespace {

// Every text each status pane has drawn, in order.
class PanePaints : public QObject {
 public:
  struct Paint {
    int pane;
    QString text;
  };
  explicit PanePaints(CStatusBar* bar) {
    for (int i = 0; i < CStatusBar::PANE_COUNT; ++i) {
      auto* label = bar->findChild<QLabel*>(QStringLiteral("pane%1").arg(i));
      if (label != nullptr) label->installEventFilter(this);
    }
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      auto* label = static_cast<QLabel*>(watched);
      paints.push_back({label->objectName().mid(4).toInt(), label->text()});
    }
    return false;
  }
  std::vector<Paint> paints;
};

// The number at the end of a pane's text.
int TrailingNumber(const QString& text) {
  return text.section(QLatin1Char(' '), -1).toInt();
}

}  // namespace

TEST_F(MainFrameTest, StatusPanesShowNewGameAndEveryScoreAsItHappens) {
  ASSERT_NO_FATAL_FAILURE(Start());
  EXPECT_EQ(Pane(0), "Pivra");
  EXPECT_EQ(Pane(2), "           Status:  No Game                    ");
  EXPECT_EQ(Pane(4), "  Puter's score: 0     ");
  EXPECT_EQ(Pane(5), "  Player's score: 0     ");

  PanePaints drawn(frame->statusBar);
  ASSERT_NO_FATAL_FAILURE(ClickButton("New"));
  EXPECT_EQ(Pane(2), "Status: Player's down");
  EXPECT_EQ(Pane(4), "Puter's Score: 0");
  EXPECT_EQ(Pane(5), "Player's Score: 0");
  EXPECT_EQ(Pane(0), "Pivra");

  ASSERT_NO_FATAL_FAILURE(PlayHandToTheEnd());

  // Each status is drawn at once, with the two scores drawn just before it: a scoring status
  // comes with its side's pane risen by exactly its points and the other side's unchanged.
  int puter = 0, player = 0, lastPuter = 0, lastPlayer = 0, scorings = 0;
  QString shownPuter, shownPlayer, lastStatus;
  bool shuffled = false;
  for (const PanePaints::Paint& p : drawn.paints) {
    if (p.pane == 4) {
      ASSERT_TRUE(p.text.startsWith("Puter's Score: ")) << p.text.toStdString();
      puter = TrailingNumber(p.text);
    } else if (p.pane == 5) {
      ASSERT_TRUE(p.text.startsWith("Player's Score: ")) << p.text.toStdString();
      player = TrailingNumber(p.text);
    }
    if (p.pane != 2) continue;
    shuffled = shuffled || p.text == "Status: Shuffling...";
    const QString shown = p.text + '|' + QString::number(puter) + '|' + QString::number(player);
    if (shown == lastStatus) continue;  // drawn again, not written again
    lastStatus = shown;
    int puterRise = 0, playerRise = 0;
    if (p.text.startsWith("Status: Puter scores ")) puterRise = TrailingNumber(p.text);
    if (p.text.startsWith("Status: Player scores ")) playerRise = TrailingNumber(p.text);
    scorings += (puterRise > 0 || playerRise > 0) ? 1 : 0;
    EXPECT_EQ(puter - lastPuter, puterRise) << p.text.toStdString();
    EXPECT_EQ(player - lastPlayer, playerRise) << p.text.toStdString();
    lastPuter = puter;
    lastPlayer = player;
  }
  EXPECT_TRUE(shuffled);
  EXPECT_GE(scorings, 2);
  EXPECT_EQ(Pane(4), QString("Puter's Score: %1").arg(g_puterScore));
  EXPECT_EQ(Pane(5), QString("Player's Score: %1").arg(g_playerScore));
  EXPECT_EQ(lastPuter, g_puterScore);
  EXPECT_EQ(lastPlayer, g_playerScore);
}

TEST_F(MainFrameTest, DrawDoesNothingBeforeTheFirstGameNorDuringPutersTurn) {
  ASSERT_NO_FATAL_FAILURE(Start());
  ASSERT_NO_FATAL_FAILURE(ClickButton("Draw"));
  for (int k = 0; k < HAND_SLOTS; ++k) EXPECT_EQ(g_playerHand[k], 0);
  EXPECT_EQ(g_bonePileNext, 0);
  EXPECT_TRUE(sounds.empty());
  EXPECT_EQ(Pane(2), "           Status:  No Game                    ");

  ASSERT_NO_FATAL_FAILURE(ClickButton("New"));
  ASSERT_EQ(g_playerTurn, 1);
  // While Puter waits before its answer to the down, the player presses Draw and a hand domino.
  bool pressed = false;
  int pileBefore = 0, landings = 0, handDomino = 0;
  clock.onSleep = [&] {
    if (g_playerTurn != 0) return false;  // the down is still gliding
    pressed = true;
    pileBefore = g_bonePileNext;
    landings = SoundCount(WAVE_LAND);
    handDomino = g_playerHand[0];
    ClickButton("Draw");
    ClickTable(g_playerSlot[0]);
    EXPECT_EQ(g_bonePileNext, pileBefore);
    EXPECT_EQ(g_playerHand[6], 0) << "the down left six";
    EXPECT_EQ(SoundCount(WAVE_LAND), landings);
    EXPECT_EQ(DominoZ(handDomino), TABLE_Z);
    EXPECT_EQ(g_selectedDomino, NO_SELECTION);
    return true;
  };
  const int down = g_playerHand[0];
  ASSERT_NO_FATAL_FAILURE(ClickTable(g_playerSlot[0]));
  EXPECT_TRUE(pressed);
  // The down and Puter's answer lie on the line (a double answer becomes the spinner).
  EXPECT_TRUE(Arm(1)[0].domino == down || Arm(3)[0].domino == down);
  EXPECT_EQ(ArmLength(1) + ArmLength(3), 2);
  EXPECT_EQ(g_playerTurn, 1);
  EXPECT_TRUE(Consistent());
}

TEST_F(MainFrameTest, TheSelectedDominoLiftsAndThePreviousOneDrops) {
  ASSERT_NO_FATAL_FAILURE(Start());
  ASSERT_NO_FATAL_FAILURE(ClickButton("New"));
  ASSERT_NO_FATAL_FAILURE(ClickTable(g_playerSlot[0]));  // the down
  ASSERT_EQ(g_playerTurn, 1);
  const int first = g_playerHand[0], second = g_playerHand[1];
  ASSERT_NE(second, 0);

  // Puter's dominoes and the table around the line are no hand slot and no click target.
  ASSERT_NO_FATAL_FAILURE(ClickTable(g_puterSlot[0]));
  ASSERT_NO_FATAL_FAILURE(ClickTable(C3dTriple(9.0, 8.0, TABLE_Z)));
  EXPECT_EQ(DominoZ(g_puterHand[0]), TABLE_Z);
  EXPECT_EQ(g_selectedDomino, NO_SELECTION);
  EXPECT_TRUE(boxes.empty());

  ASSERT_NO_FATAL_FAILURE(ClickTable(g_playerSlot[0]));
  EXPECT_EQ(DominoZ(first), LIFTED_Z);
  EXPECT_EQ(DominoZ(second), TABLE_Z);
  EXPECT_EQ(g_selectedDomino, first);

  ASSERT_NO_FATAL_FAILURE(ClickTable(g_playerSlot[1]));
  EXPECT_EQ(DominoZ(second), LIFTED_Z);
  EXPECT_EQ(DominoZ(first), TABLE_Z);
  EXPECT_EQ(g_selectedDomino, second);
  // Neither left its slot.
  EXPECT_TRUE(Consistent());

  // The selected one pressed again is lifted, then lowered as the previous selection.
  ASSERT_NO_FATAL_FAILURE(ClickTable(g_playerSlot[1]));
  EXPECT_EQ(DominoZ(second), TABLE_Z);
  EXPECT_EQ(g_selectedDomino, second);
}

TEST_F(MainFrameTest, ARefusedPlaySaysSoAndKeepsTheSelectionLifted) {
  ASSERT_NO_FATAL_FAILURE(Start());
  ASSERT_NO_FATAL_FAILURE(ClickButton("New"));
  ASSERT_NO_FATAL_FAILURE(ClickTable(g_playerSlot[0]));  // the down; Puter answers
  ASSERT_EQ(g_playerTurn, 1);
  // Puter has played, so no click target is shared and a miss is refused, not redirected.
  ASSERT_GE(ArmLength(1) + ArmLength(3), 2);

  int slot = -1, arm = 0;
  for (int k = 0; k < HAND_SLOTS && g_playerHand[k] != 0 && slot < 0; ++k) {
    for (int a : {1, 3}) {
      if (!Shows(g_playerHand[k], g_openEnd[a - 1])) {
        slot = k;
        arm = a;
        break;
      }
    }
  }
  ASSERT_GE(slot, 0) << "every hand domino fits both ends";
  const int d = g_playerHand[slot];
  const int lineBefore = ArmLength(1) + ArmLength(3);
  boxes.clear();

  ASSERT_NO_FATAL_FAILURE(ClickTable(g_playerSlot[slot]));
  ASSERT_NO_FATAL_FAILURE(ClickTable(g_armEnd[arm - 1]));
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, "Pivra");
  EXPECT_EQ(boxes[0].text, "That domino won't play there!");
  EXPECT_EQ(boxes[0].type, MB_OK);
  EXPECT_EQ(g_playerHand[slot], d);
  EXPECT_EQ(DominoZ(d), LIFTED_Z);
  EXPECT_EQ(g_selectedDomino, d);
  EXPECT_EQ(g_playerTurn, 1);
  EXPECT_EQ(ArmLength(1) + ArmLength(3), lineBefore);
  EXPECT_TRUE(Consistent());
}

TEST_F(MainFrameTest, RestoringAfterMinimizeRepaintsTwiceThenStops) {
  ASSERT_NO_FATAL_FAILURE(Start());
  ASSERT_NO_FATAL_FAILURE(ClickButton("New"));  // the idle loop no longer renders
  ASSERT_GT(frame->width(), 600);
  const QImage dealt = dd::PresentedPicture(&frame->stageWnd);
  ASSERT_FALSE(dealt.isNull());

  EXPECT_TRUE(frame->isFullScreen());
  ASSERT_NO_FATAL_FAILURE(ClickButton("icon"));
  EXPECT_EQ(g_restoreState, 1);
  EXPECT_TRUE(frame->windowState() & Qt::WindowMinimized);

  // Changed behind the window's back: only a render shows it.
  const C3dTriple slot = g_playerSlot[0];
  frame->SetDominoPosition(g_playerHand[0], slot.x, slot.y + 3.0, slot.z);
  frame->showNormal();
  frame->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
  // Restored as a window manager restores it, the game covers the screen again.
  EXPECT_TRUE(frame->isFullScreen());

  // The game's clock runs on while the test waits, a tenth of a second at each look: the
  // repaints come one and two seconds after the last size change of the restore on it.
  const auto clockRunsUntil = [&](int state) {
    return QTest::qWaitFor(
        [&] {
          clock.Advance(100);
          return g_restoreState == state;
        },
        5000);
  };
  ASSERT_TRUE(clockRunsUntil(2));
  const QImage first = dd::PresentedPicture(&frame->stageWnd);
  EXPECT_NE(first, dealt);
  frame->SetDominoPosition(g_playerHand[0], slot.x, slot.y, slot.z);

  ASSERT_TRUE(clockRunsUntil(0));
  EXPECT_EQ(dd::PresentedPicture(&frame->stageWnd), dealt);
}

TEST_F(MainFrameTest, ExitClosesTheWindowAndFreesTheScene) {
  ASSERT_NO_FATAL_FAILURE(Start());
  ASSERT_NO_FATAL_FAILURE(ClickButton("New"));
  ASSERT_NE(frame->dominoTable.GetScene(), nullptr);
  ASSERT_EQ(frame->stageWnd.Stage()->scene, frame->dominoTable.GetScene());

  ASSERT_NO_FATAL_FAILURE(ClickButton("Exit"));
  EXPECT_FALSE(frame->isVisible());
  EXPECT_EQ(frame->dominoTable.GetScene(), nullptr);
  EXPECT_EQ(frame->stageWnd.Stage()->scene, nullptr);
  EXPECT_EQ(frame->stageWnd.StepAndRender(1.0), 0);
}

TEST_F(MainFrameTest, ExitDuringPutersTurnClosesOnceTheTurnHasEnded) {
  ASSERT_NO_FATAL_FAILURE(Start());
  ASSERT_NO_FATAL_FAILURE(ClickButton("New"));
  bool pressed = false;
  clock.onSleep = [&] {
    if (g_playerTurn != 0) return false;
    pressed = true;
    ClickButton("Exit");
    // Puter's turn still uses the table.
    EXPECT_TRUE(frame->isVisible());
    EXPECT_NE(frame->dominoTable.GetScene(), nullptr);
    return true;
  };
  ASSERT_NO_FATAL_FAILURE(ClickTable(g_playerSlot[0]));
  EXPECT_TRUE(pressed);
  EXPECT_EQ(g_playerTurn, 1) << "Puter answered the down";
  EXPECT_FALSE(frame->isVisible());
  EXPECT_EQ(frame->dominoTable.GetScene(), nullptr);
  EXPECT_EQ(frame->stageWnd.Stage()->scene, nullptr);
}
