/*
 * Runs the real program under test control and turns table positions into mouse clicks on its
 * widgets. SetUp points the settings and state folders at a temporary one, clears the game state
 * and fixes the shuffle; Start then brings the window up and sets frame, which the click and query
 * helpers need. WriteSettings belongs between the two. PlayHandToTheEnd repeats PlayerActs, which
 * clicks through ClickTable and ClickButton, and compares the game with the displayed table after
 * each action.
 */
#include "tests/app/main_frame/main_frame_testing.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <utility>

#include "game/rules/state.h"
#include "game/testing/consistency.h"
#include "platform/shell/profile.h"
#include "scene3d/shape.h"

// One application object is shared by the tests. It must be set before the first of them, as SetUp
// fails on null.
CDominoApp* MainFrameTest::app = nullptr;

namespace {
unsigned FixedSeed() {
  return 3;
}
}  // namespace

void SteppingClock::Sleep(std::uint32_t ms) {
  FakeClock::Sleep(ms);
  // The hook runs after the fake time has moved on. It is dropped only once it has returned true,
  // so it can let several sleeps pass while it waits for its moment.
  if (onSleep && onSleep()) onSleep = nullptr;
}

void MainFrameTest::SetUp() {
  ASSERT_NE(app, nullptr);
  ASSERT_TRUE(configHome.isValid());
  savedConfigHome = qgetenv("XDG_CONFIG_HOME");
  qputenv("XDG_CONFIG_HOME", configHome.path().toLocal8Bit());
  // The statistics and a kept game go to the test's folder too.
  savedStateHome = qgetenv("XDG_STATE_HOME");
  qputenv("XDG_STATE_HOME", (configHome.path() + QStringLiteral("/state")).toLocal8Bit());
  // A fresh process: the game state is all zero before start-up.
  ResetGameState();
  previousSeed = SetShuffleSeedSource(FixedSeed);
}

void MainFrameTest::TearDown() {
  SetShuffleSeedSource(previousSeed);
  qputenv("XDG_STATE_HOME", savedStateHome);
  // qgetenv gives a null array for a variable that was not set, which is different from one set to
  // nothing, so here it is removed again.
  if (savedConfigHome.isNull()) {
    qunsetenv("XDG_CONFIG_HOME");
  } else {
    qputenv("XDG_CONFIG_HOME", savedConfigHome);
  }
}

void MainFrameTest::WriteSettings(const std::string& text) {
  const QString path = QString::fromStdString(profile::SettingsPath());
  // Stops before writing if the path lies outside the test's folder, which protects the user's own
  // settings.
  ASSERT_TRUE(path.startsWith(configHome.path())) << path.toStdString();
  ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(text.data(), static_cast<qint64>(text.size()));
}

void MainFrameTest::Start() {
  ASSERT_TRUE(app->InitInstance());
  frame = app->MainFrame();
  ASSERT_NE(frame, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
  CStageWnd& stage = frame->stageWnd;
  // The layout gives the 3D window the rest of the frame, and the display follows its size.
  ASSERT_TRUE(QTest::qWaitFor([&] {
    // Compares the widget's logical width with the display's device pixels: 800 at a ratio of 1.5
    // must give 1200. A width of 1 or less means the layout has not run yet.
    const int shownWidth = stage.QWidget::width();
    return shownWidth > 1 && stage.Width() == qRound(shownWidth * stage.devicePixelRatioF());
  }));
  ASSERT_TRUE(stage.DisplayUp());
  ASSERT_NE(stage.Stage(), nullptr);
}

void MainFrameTest::ClickButton(const char* name) {
  QWidget* button = nullptr;
  // Most faces are actions, whose widget the toolbar has to supply; a name with no action is
  // looked up as a plain tool button.
  if (QAction* action = frame->toolBar->findChild<QAction*>(QString::fromLatin1(name))) {
    button = frame->toolBar->widgetForAction(action);
  } else {
    button = frame->toolBar->findChild<QToolButton*>(QString::fromLatin1(name));
  }
  ASSERT_NE(button, nullptr) << name;
  // Qt drops clicks on a disabled widget, so a test would otherwise go on as if the button had
  // been pressed.
  ASSERT_TRUE(button->isVisible() && button->isEnabled()) << name;
  QTest::mouseClick(button, Qt::LeftButton);
}

void MainFrameTest::ClickTable(const C3dTriple& point) {
  CStageWnd& stage = frame->stageWnd;
  int x = 0, y = 0;
  ASSERT_TRUE(stage.Stage()->ProjectToScreen(point, x, y));
  const qreal ratio = stage.devicePixelRatioF();
  // Rounds down instead of towards zero, so a point just off the left or top edge stays outside:
  // -0.5 becomes -1 and fails the check below, where a plain cast would give 0.
  const QPoint at(static_cast<int>(std::floor(x / ratio)), static_cast<int>(std::floor(y / ratio)));
  ASSERT_TRUE(stage.rect().contains(at)) << at.x() << "," << at.y();
  QTest::mouseClick(&stage, Qt::LeftButton, Qt::NoModifier, at);
}

void MainFrameTest::PlayerActs() {
  if (Arm(1)[0].domino == 0) {
    ClickTable(g_playerSlot[0]);
    return;
  }
  // A play can end the hand and bring a new deal, which may hold the same domino again. The count
  // of boxes shows that the play went through even then.
  const std::size_t handsOver = static_cast<std::size_t>(BoxCount(HAND_OVER));
  for (int k = 0; k < HAND_SLOTS && g_playerHand[k] != 0; ++k) {
    const int d = g_playerHand[k];
    for (int arm : {1, 3, 2, 4}) {
      // Arms are numbered from 1 and the arrays from 0, so arm 3 reads g_openEnd[2].
      if (!Shows(d, g_openEnd[arm - 1])) continue;
      ASSERT_NO_FATAL_FAILURE(ClickTable(g_playerSlot[k]));
      ASSERT_EQ(DominoZ(d), LIFTED_Z) << "the pressed domino " << d << " is not lifted";
      ASSERT_NO_FATAL_FAILURE(ClickTable(g_armEnd[arm - 1]));
      const bool played =
          std::find(g_playerHand, g_playerHand + HAND_SLOTS, d) == g_playerHand + HAND_SLOTS;
      if (played || static_cast<std::size_t>(BoxCount(HAND_OVER)) != handsOver) return;
    }
  }
  ClickButton("Draw");
}

void MainFrameTest::PlayHandToTheEnd() {
  const int handsOver = BoxCount(HAND_OVER);
  // The limit of 200 actions keeps a game that makes no progress from looping for ever; the count
  // after the loop then fails.
  for (int action = 0; action < 200 && BoxCount(HAND_OVER) == handsOver; ++action) {
    // Puter's moves run inside the player's click, so the turn must be back with the player before
    // each action.
    ASSERT_EQ(g_playerTurn, 1) << "action " << action;
    ASSERT_NO_FATAL_FAILURE(PlayerActs());
    ASSERT_TRUE(Consistent()) << "after action " << action;
  }
  ASSERT_EQ(BoxCount(HAND_OVER), handsOver + 1);
}

QString MainFrameTest::Pane(int index) const {
  return frame->statusBar->GetPaneText(index);
}

float MainFrameTest::DominoZ(int domino) const {
  return frame->GetDominoPosition(domino).z;
}

int MainFrameTest::SoundCount(int wave) const {
  return static_cast<int>(std::count(sounds.begin(), sounds.end(), wave));
}

int MainFrameTest::BoxCount(const std::string& text) const {
  return static_cast<int>(std::count_if(
      boxes.begin(), boxes.end(), [&](const shell::MessageBoxCall& b) { return b.text == text; }));
}

testing::AssertionResult MainFrameTest::Consistent() const {
  // The checker reads positions and turns from a table snapshot: here the real frames'.
  RecordingTable shown;
  // Dominoes are numbered from 1, since 0 marks an empty slot.
  for (int d = 1; d <= DOMINO_COUNT; ++d) {
    C3dShape* shape = frame->dominoTable.Domino(d);
    if (shape == nullptr || !shape->frame) return testing::AssertionFailure() << "no shape " << d;
    shape->GetTransform(shown.shapes[d].transform);
    if (FAILED(shape->lastResult)) return testing::AssertionFailure() << "shape " << d;
  }
  return GameIsConsistent(shown);
}
