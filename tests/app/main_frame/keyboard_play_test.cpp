// The game from the keyboard alone, on the real window: the keys go to the table, never to a
// toolbar control; a mark shows the focus from the first key and goes at a click; a whole hand
// is played with no pointer event at all.
#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <QToolBar>

#include "app/keyboard_play.h"
#include "app/table_words.h"
#include "game/rules/playable.h"
#include "tests/app/main_frame/main_frame_testing.h"

namespace {

constexpr const char* REFUSED = "That domino won't play there!";

class KeyboardPlayTest : public MainFrameTest {
 protected:
  // A key as the player presses it: to whatever holds the keyboard.
  void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, static_cast<Qt::Key>(key), modifiers);
  }

  // Left or Right until the mark is on hand slot k.
  void FocusSlot(int k) {
    for (int i = 0; i < HAND_SLOTS && frame->keyboard.Focused().index != k; ++i) {
      ASSERT_NO_FATAL_FAILURE(
          Press(frame->keyboard.Focused().index < k ? Qt::Key_Right : Qt::Key_Left));
    }
    ASSERT_EQ(frame->keyboard.Focused().kind, KeyboardPlay::Kind::HAND);
    ASSERT_EQ(frame->keyboard.Focused().index, k);
  }

  // One action of the player by keys: the down, or each hand domino lifted and offered to each
  // open end in turn until one takes it, or D.
  void KeyboardActs() {
    if (Arm(1)[0].domino == 0) {
      ASSERT_NO_FATAL_FAILURE(FocusSlot(0));
      ASSERT_NO_FATAL_FAILURE(Press(Qt::Key_Return));
      return;
    }
    const int handsOver = BoxCount(HAND_OVER);
    for (int k = 0; k < HandCount(g_playerHand); ++k) {
      const int d = g_playerHand[k];
      ASSERT_NO_FATAL_FAILURE(FocusSlot(k));
      ASSERT_NO_FATAL_FAILURE(Press(Qt::Key_Space));
      ASSERT_EQ(DominoZ(d), LIFTED_Z) << "the focused domino " << d << " is not lifted";
      const int ends = static_cast<int>(OpenArms().size());
      for (int e = 0; e < ends; ++e) {
        ASSERT_EQ(frame->keyboard.Focused().kind, KeyboardPlay::Kind::END);
        const int refused = BoxCount(REFUSED);
        ASSERT_NO_FATAL_FAILURE(Press(Qt::Key_Return));
        if (BoxCount(REFUSED) == refused || BoxCount(HAND_OVER) != handsOver) return;  // played
        ASSERT_FALSE(Shows(d, g_openEnd[frame->keyboard.Focused().index - 1]));
        ASSERT_NO_FATAL_FAILURE(Press(Qt::Key_Right));
      }
      ASSERT_NO_FATAL_FAILURE(Press(Qt::Key_Escape));
      ASSERT_EQ(DominoZ(d), TABLE_Z);
    }
    ASSERT_NO_FATAL_FAILURE(Press(Qt::Key_D));
  }

  // Whether the mark's bright band shows left of hand slot k.
  bool BandShowsBeside(int k) {
    const QImage picture = frame->stageWnd.grab().toImage();
    for (double dx = -0.75; dx <= -0.5; dx += 0.01) {
      int x = 0, y = 0;
      C3dTriple at = g_playerSlot[k];
      at.x += static_cast<float>(dx);
      at.z = TABLE_Z - 0.2f;
      if (!frame->stageWnd.Stage()->ProjectToScreen(at, x, y)) return false;
      const qreal ratio = frame->stageWnd.devicePixelRatioF();
      const QColor c =
          picture.pixelColor(QPoint(static_cast<int>(x / ratio), static_cast<int>(y / ratio)));
      if (c.red() < 90 && c.green() > 150 && c.blue() > 200) return true;
    }
    return false;
  }
};

TEST_F(KeyboardPlayTest, TheTableHoldsTheKeyboardAndSpaceNeverMinimizes) {
  ASSERT_NO_FATAL_FAILURE(Start());
  EXPECT_EQ(QApplication::focusWidget(), &frame->stageWnd);
  for (QWidget* control : frame->toolBar->findChildren<QWidget*>()) {
    EXPECT_EQ(control->focusPolicy(), Qt::NoFocus) << control->objectName().toStdString();
  }
  ASSERT_NO_FATAL_FAILURE(ClickButton("New"));
  ASSERT_NO_FATAL_FAILURE(ClickTable(g_playerSlot[3]));  // the down
  ASSERT_EQ(g_playerTurn, 1);
  EXPECT_EQ(QApplication::focusWidget(), &frame->stageWnd);

  // Space lifts the first domino and the mark moves to the ends: the window stays as it is.
  ASSERT_NO_FATAL_FAILURE(Press(Qt::Key_Space));
  EXPECT_TRUE(frame->focusMark.Shown());
  EXPECT_EQ(LiftedSlot(), 0);
  EXPECT_EQ(DominoZ(g_playerHand[0]), LIFTED_Z);
  EXPECT_EQ(frame->keyboard.Focused().kind, KeyboardPlay::Kind::END);
  EXPECT_FALSE(frame->windowState() & Qt::WindowMinimized);
  EXPECT_EQ(g_restoreState, 0);
  EXPECT_EQ(QApplication::focusWidget(), &frame->stageWnd);
}

TEST_F(KeyboardPlayTest, TheMarkShowsFromTheFirstKeyAndGoesAtAClick) {
  ASSERT_NO_FATAL_FAILURE(Start());
  ASSERT_NO_FATAL_FAILURE(Press(Qt::Key_N, Qt::ControlModifier));
  ASSERT_EQ(g_playerTurn, 1);
  EXPECT_FALSE(frame->focusMark.Shown());
  EXPECT_FALSE(BandShowsBeside(0));

  ASSERT_NO_FATAL_FAILURE(Press(Qt::Key_Right));
  EXPECT_TRUE(frame->focusMark.Shown());
  EXPECT_EQ(frame->keyboard.Focused().index, 0) << "a first key only shows the mark";
  EXPECT_TRUE(BandShowsBeside(0));
  ASSERT_NO_FATAL_FAILURE(Press(Qt::Key_Right));
  EXPECT_TRUE(BandShowsBeside(1));
  EXPECT_FALSE(BandShowsBeside(0));

  ASSERT_NO_FATAL_FAILURE(ClickTable(C3dTriple(0.0, 3.0, TABLE_Z)));
  EXPECT_FALSE(frame->focusMark.Shown());
  EXPECT_FALSE(BandShowsBeside(1));
  EXPECT_TRUE(Consistent());
}

TEST_F(KeyboardPlayTest, AWholeHandPlayedByKeysAlone) {
  ASSERT_NO_FATAL_FAILURE(Start());
  ASSERT_NO_FATAL_FAILURE(Press(Qt::Key_N, Qt::ControlModifier));
  ASSERT_EQ(g_playerTurn, 1);
  const int handsOver = BoxCount(HAND_OVER);
  int played = 0;
  for (int action = 0; action < 200 && BoxCount(HAND_OVER) == handsOver; ++action) {
    ASSERT_EQ(g_playerTurn, 1) << "action " << action;
    const int inHand = HandCount(g_playerHand);
    ASSERT_NO_FATAL_FAILURE(KeyboardActs());
    played += HandCount(g_playerHand) < inHand ? 1 : 0;
    ASSERT_TRUE(Consistent()) << "after action " << action;
  }
  ASSERT_EQ(BoxCount(HAND_OVER), handsOver + 1);
  EXPECT_GE(played, 1);
  EXPECT_EQ(g_playerTurn, 1);
  EXPECT_EQ(Pane(PANE_PLAYER_SCORE), QStringLiteral("Player's Score: %1").arg(g_playerScore));
  EXPECT_EQ(Pane(PANE_PUTER_SCORE), QStringLiteral("Puter's Score: %1").arg(g_puterScore));
}

}  // namespace
