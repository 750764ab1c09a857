// The aids at work in the main frame: nothing with them off; the marks, the counts, the points
// and the question with them on.
#include <QAction>
#include <QLabel>
#include <QToolBar>

#include <algorithm>
#include <set>

#include "app/aids/aid_settings.h"
#include "app/aids/end_question.h"
#include "app/main_frame.h"
#include "game/rules/playable.h"
#include "main_frame_testing.h"

namespace {

// Replaces the yes-or-no question with a hook that counts the calls and returns a preset answer,
// so no test waits for a player.
class AidsTest : public MainFrameTest {
 protected:
  // The hand ends at its first 0. A set is returned so that comparisons ignore the order of the
  // slots.
  std::set<int> PlayableHand() const {
    std::set<int> playable;
    for (int k = 0; k < HAND_SLOTS && g_playerHand[k] != 0; ++k) {
      if (CanPlay(g_playerHand[k])) playable.insert(g_playerHand[k]);
    }
    return playable;
  }
  // Keeps the positive entries, the hand's dominoes; a negative entry marks the domino Puter
  // played.
  std::set<int> HandHalos() const {
    std::set<int> halos;
    for (int h : frame->aids.Halos()) {
      if (h > 0) halos.insert(h);
    }
    return halos;
  }

  // Declared before the hook, whose lambda uses both, so they are initialised earlier and
  // destroyed later than it.
  int questions = 0;
  bool answer = false;
  ScopedQuestionHook questionHook{[this](const std::string&) {
    ++questions;
    return answer;
  }};
};

TEST_F(AidsTest, WithEveryAidOffNothingIsMarkedCountedOrAsked) {
  Start();
  ClickButton("New");
  ClickTable(g_playerSlot[0]);
  ASSERT_EQ(g_playerTurn, 1);
  // The first click played the opening domino; this one lifts another, the moment at which landing
  // places would be marked.
  ClickTable(g_playerSlot[0]);
  EXPECT_TRUE(frame->aids.Halos().empty());
  EXPECT_TRUE(frame->aids.Landings().empty());
  EXPECT_EQ(Pane(1).trimmed(), QString());
  EXPECT_EQ(Pane(3).trimmed(), QString());
  ClickButton("New");
  EXPECT_EQ(questions, 0);
  // The statistics key is named in the Help button's tooltip.
  const QAction* help = frame->toolBar->findChild<QAction*>(QStringLiteral("Help"));
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(help->toolTip().contains(QStringLiteral("Statistics (Ctrl+H)")))
      << help->toolTip().toStdString();
}

TEST_F(AidsTest, PlayableDominoesAndTheirPlacesAreMarkedOnThePlayersTurnOnly) {
  WriteSettings("[pivra]\nshowplayable=1\n");
  Start();
  ClickButton("New");
  // Any domino downs.
  EXPECT_EQ(HandHalos().size(), 7u);
  ClickTable(g_playerSlot[0]);
  ASSERT_EQ(g_playerTurn, 1);
  EXPECT_EQ(HandHalos(), PlayableHand());
  // Puter's answer is marked when it played one: the line's second domino.
  int onLine = 0, puterMarks = 0;
  // Counts the dominoes on all arms. A count of 1 means only the player's opening domino lies
  // there, so Puter found no play and no mark is expected.
  for (const auto& arm : g_arms) {
    for (const PlacedDomino& r : arm) onLine += r.domino != 0 ? 1 : 0;
  }
  for (int h : frame->aids.Halos()) puterMarks += h < 0 ? 1 : 0;
  EXPECT_EQ(puterMarks, onLine > 1 ? 1 : 0);
  const std::set<int> playable = PlayableHand();
  // Whether anything fits depends on the deal, and the rest of the test needs a domino to lift.
  if (playable.empty()) GTEST_SKIP() << "the seed leaves nothing to play";
  int k = 0;
  while (g_playerHand[k] != *playable.begin()) ++k;
  ClickTable(g_playerSlot[k]);
  int arms[ARM_COUNT];
  const int fits = ArmsWhereItFits(g_playerHand[k], arms);
  // Checked first because the loop indexes Landings() up to fits. Landings come in the same order
  // as the arms, so entry i belongs to arms[i].
  ASSERT_EQ(frame->aids.Landings().size(), static_cast<std::size_t>(fits));
  for (int i = 0; i < fits; ++i) {
    const PlacedDomino landing = LandingOn(arms[i], g_playerHand[k]);
    EXPECT_EQ(frame->aids.Landings()[i].x, landing.position.x);
    EXPECT_EQ(frame->aids.Landings()[i].y, landing.position.y);
  }
}

TEST_F(AidsTest, TheCountShowsThePileAndPutersHandAndThePointsForAMoment) {
  WriteSettings("[pivra]\nshowcount=1\n");
  Start();
  EXPECT_EQ(Pane(1).trimmed(), QString());
  ClickButton("New");
  // Two hands of seven leave 14 of the 28 dominoes.
  EXPECT_EQ(Pane(1), QStringLiteral("Pile: 14"));
  EXPECT_EQ(Pane(3), QStringLiteral("Puter holds: 7"));
  ClickButton("Draw");
  EXPECT_EQ(Pane(1), QStringLiteral("Pile: 13"));
  ClickTable(g_playerSlot[0]);
  // Whether a real play scores depends on the deal, so the event is reported directly; its last
  // value, 10, becomes the label's +10.
  frame->Report({PlayEvent::SCORED, 1, 0, 0, 10});
  ASSERT_NE(frame->aids.PointsLabel(), nullptr);
  EXPECT_EQ(frame->aids.PointsLabel()->text(), QStringLiteral("+10"));
  clock.Advance(2000);
  // The label is looked up again after a render at the advanced time, by which point it must be
  // gone.
  frame->RenderTable();
  EXPECT_EQ(frame->aids.PointsLabel(), nullptr);
}

TEST_F(AidsTest, NewAsksBeforeItEndsAGameInProgressAndNoKeepsIt) {
  WriteSettings("[pivra]\naskbeforeend=1\n");
  Start();
  ClickButton("New");
  EXPECT_EQ(questions, 0) << "no game was in progress";
  ClickTable(g_playerSlot[0]);
  // Copied after Puter's answer, since a new deal would overwrite the global array.
  const std::vector<int> hand(g_playerHand, g_playerHand + HAND_SLOTS);
  answer = false;
  ClickButton("New");
  EXPECT_EQ(questions, 1);
  EXPECT_EQ(std::vector<int>(g_playerHand, g_playerHand + HAND_SLOTS), hand);
  EXPECT_NE(Arm(1)[0].domino, 0);
  answer = true;
  // With yes, the empty first place on the line shows that the deal happened, without relying on
  // the new hand being different.
  ClickButton("New");
  EXPECT_EQ(questions, 2);
  EXPECT_EQ(Arm(1)[0].domino, 0) << "a new deal has an empty line";
}

}  // namespace
