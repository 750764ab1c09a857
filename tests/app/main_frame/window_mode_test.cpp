// Full screen and a normal window (F11), a new size drawn at once, and the game's mode kept
// whatever a window manager does while a dialog is up.
#include <QApplication>
#include <QFile>
#include <QTest>
#include <QTimer>

#include "app/window_mode.h"
#include "game/rules/state.h"
#include "platform/dd/present.h"
#include "platform/shell/profile.h"
#include "tests/app/main_frame/main_frame_testing.h"

namespace {

class WindowModeTest : public MainFrameTest {
 protected:
  void SetUp() override {
    MainFrameTest::SetUp();
    ASSERT_TRUE(stateHome.isValid());
    savedStateHome = qgetenv("XDG_STATE_HOME");
    qputenv("XDG_STATE_HOME", stateHome.path().toLocal8Bit());
  }
  void TearDown() override {
    if (savedStateHome.isNull()) {
      qunsetenv("XDG_STATE_HOME");
    } else {
      qputenv("XDG_STATE_HOME", savedStateHome);
    }
    MainFrameTest::TearDown();
  }

  // Once the window has `size` and the events that brought it are handled, the 3D window shows
  // a picture of its own size, the one a render now would draw.
  testing::AssertionResult DrawnForItsSize(QSize size) {
    CStageWnd& stage = frame->stageWnd;
    const bool sized = QTest::qWaitFor([&] {
      const QSize shown = stage.size() * stage.devicePixelRatioF();
      return frame->size() == size && QSize(stage.Width(), stage.Height()) == shown;
    });
    if (!sized) return testing::AssertionFailure() << "the display is not the window's size";
    QCoreApplication::processEvents();
    const QSize device(stage.Width(), stage.Height());
    const QImage before = dd::PresentedPicture(&stage);
    if (before.size() != device) {
      return testing::AssertionFailure()
             << "the picture shown is " << before.width() << "x" << before.height()
             << ", the window " << device.width() << "x" << device.height();
    }
    frame->RenderTable();
    if (dd::PresentedPicture(&stage) != before) {
      return testing::AssertionFailure() << "the picture shown is not the table as it stands";
    }
    return testing::AssertionSuccess();
  }

  // Each hand domino lies inside the 3D window, and a click there lifts it; Esc lowers it.
  void EveryHandDominoIsClickable() {
    for (int k = 0; k < HAND_SLOTS && g_playerHand[k] != 0; ++k) {
      const int domino = g_playerHand[k];
      ASSERT_NO_FATAL_FAILURE(ClickTable(g_playerSlot[k])) << "hand slot " << k;
      ASSERT_EQ(DominoZ(domino), LIFTED_Z) << "hand slot " << k;
      QTest::keyClick(frame, Qt::Key_Escape);
      ASSERT_EQ(DominoZ(domino), TABLE_Z) << "hand slot " << k;
    }
  }

  void PressF11() {
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    QTest::keyClick(frame, Qt::Key_F11);
  }

  QTemporaryDir stateHome;
  QByteArray savedStateHome;
};

TEST_F(WindowModeTest, ANewSizeIsDrawnAtOnceWithTheGameAsItIsAndEveryDominoClickable) {
  ASSERT_NO_FATAL_FAILURE(Start());
  ASSERT_NO_FATAL_FAILURE(ClickButton("New"));
  ASSERT_NO_FATAL_FAILURE(PlayerActs());
  ASSERT_EQ(g_playerTurn, 1);
  const struct {
    const char* name;
    QSize size;
  } cases[] = {{"a smaller screen", {700, 440}},
               {"a larger one", {1100, 760}},
               {"a narrow one", {700, 1000}}};
  for (const auto& c : cases) {
    frame->resize(c.size);
    ASSERT_TRUE(DrawnForItsSize(c.size)) << c.name;
    ASSERT_TRUE(Consistent()) << c.name;
    ASSERT_NO_FATAL_FAILURE(EveryHandDominoIsClickable()) << c.name;
  }
}

TEST_F(WindowModeTest, F11SwitchesToANormalWindowAndBackAndTheStateFolderKeepsItsPlace) {
  ASSERT_NO_FATAL_FAILURE(Start());
  ASSERT_NO_FATAL_FAILURE(ClickButton("New"));
  ASSERT_NO_FATAL_FAILURE(PlayerActs());
  ASSERT_TRUE(frame->isFullScreen());

  ASSERT_NO_FATAL_FAILURE(PressF11());
  ASSERT_TRUE(QTest::qWaitFor([&] { return frame->isVisible() && !frame->isFullScreen(); }));
  // A normal window has the window manager's frame, at first on most of the screen.
  EXPECT_FALSE(frame->windowFlags() & Qt::FramelessWindowHint);
  const QRect screen = frame->screen()->availableGeometry();
  EXPECT_LT(frame->width(), screen.width());
  EXPECT_GT(frame->width(), screen.width() / 2);

  const QRect resized(40, 30, 700, 400);
  frame->setGeometry(resized);
  ASSERT_TRUE(DrawnForItsSize(resized.size()));
  ASSERT_NO_FATAL_FAILURE(EveryHandDominoIsClickable());

  ASSERT_NO_FATAL_FAILURE(PressF11());
  ASSERT_TRUE(QTest::qWaitFor([&] { return frame->isVisible() && frame->isFullScreen(); }));
  EXPECT_TRUE(frame->windowFlags() & Qt::FramelessWindowHint);
  ASSERT_TRUE(DrawnForItsSize(frame->screen()->geometry().size()));

  // The place is kept in the state folder, never in the settings.
  const std::string kept = WindowMode::PlaceFile();
  EXPECT_EQ(kept, stateHome.path().toStdString() + "/pivra/window.ini");
  EXPECT_EQ(profile::GetProfileInt(kept, "window", "width", 0), resized.width());
  EXPECT_EQ(profile::GetProfileInt(kept, "window", "height", 0), resized.height());
  EXPECT_FALSE(QFile::exists(QString::fromStdString(profile::SettingsPath())));

  // The next switch, in this run or the next, comes back to it.
  ASSERT_NO_FATAL_FAILURE(PressF11());
  ASSERT_TRUE(QTest::qWaitFor([&] { return frame->isVisible() && !frame->isFullScreen(); }));
  EXPECT_EQ(frame->geometry(), resized);
  QWidget other;
  WindowMode otherMode(other, [](const std::function<void()>& toggle) { toggle(); });
  otherMode.Toggle();
  EXPECT_EQ(other.geometry(), resized);
}

TEST_F(WindowModeTest, WhenADialogClosesTheGameIsBackInFullScreenWithTheKeyboard) {
  ASSERT_NO_FATAL_FAILURE(Start());
  bool leftWhileOpen = false;
  // A window manager (i3) takes the game out of full screen while the dialog is up.
  QTimer::singleShot(0, frame, [&] {
    QWidget* dialog = QApplication::activeModalWidget();
    ASSERT_NE(dialog, nullptr);
    frame->setWindowState(Qt::WindowNoState);
    leftWhileOpen = !frame->isFullScreen();
    dialog->close();
  });
  ASSERT_NO_FATAL_FAILURE(ClickButton("About"));
  ASSERT_TRUE(leftWhileOpen);
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return frame->isFullScreen() && QApplication::activeWindow() == frame; }));
}

}  // namespace
