/*
 * Draws the optional aids over the table and passes the game's events to the statistics record.
 * Report receives each play event and updates the small state behind the aids: the last domino
 * played, Puter's last domino and the hand count at that time. BeforeRender compares what should
 * be visible now with what is already shown and changes only the difference. The floating points
 * label is raised by a scoring event and hidden by the next render or a timer, whichever finds it
 * due.
 */
#include "app/aids/table_aids.h"

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>

#include "app/aids/aid_report.h"
#include "app/aids/aid_settings.h"
#include "app/screen_report.h"
#include "game/puter/puter_level.h"
#include "game/rules/playable.h"
#include "platform/core/clock.h"

namespace {

constexpr std::uint32_t POINTS_SHOWN_MS = 1800;
// The spare panes, between the title and the status and between the status and the scores.
constexpr int PILE_PANE = 1;
constexpr int PUTER_HAND_PANE = 3;
// Blank text for both spare panes while the count is off.
const char* const SPARE_PANE_TEXT = "            ";

// Searches every arm of the line for the domino.
bool OnLine(int domino) {
  for (const auto& arm : g_arms) {
    for (const PlacedDomino& record : arm) {
      if (record.domino == domino) return true;
    }
  }
  return false;
}

}  // namespace

// The hand is filled from the front, so the first 0 ends it. Positions are compared exactly, which
// holds once a domino sits in its slot; z is left out, so a difference in height alone does not
// count as moving.
bool CTableAids::HandAtRest() {
  // A domino on its way from the hand to the line is no longer the player's to choose.
  for (int k = 0; k < HAND_SLOTS && g_playerHand[k] != 0; ++k) {
    C3dShape* shape = table.Domino(g_playerHand[k]);
    if (shape == nullptr) return false;
    C3dTriple p;
    shape->GetPosition(p);
    if (p.x != g_playerSlot[k].x || p.y != g_playerSlot[k].y) return false;
  }
  return true;
}

// Works out the marks from the game's state without touching the scene; ShowMarks applies them.
// Halos hold domino numbers, with a minus sign for Puter's last play: -12 marks domino 12 as last
// played, 12 marks it as playable.
CTableAids::Marks CTableAids::WantedMarks() {
  Marks wanted;
  if (!g_aids.showPlayable || g_playerTurn != 1 || !GameInProgress() || !HandAtRest())
    return wanted;
  // Marks belong to one scene: a new table needs them made anew. No marks need no scene.
  wanted.scene = table.GetScene();
  // Puter's mark lasts until the player's hand changes size: if it held 5 when Puter played,
  // drawing a sixth clears the mark for good.
  if (puterLast != 0 && HandCount(g_playerHand) != handAtPuterPlay) puterLast = 0;
  if (puterLast != 0 && OnLine(puterLast)) wanted.halos.push_back(-puterLast);
  bool selectedInHand = false;
  for (int k = 0; k < HAND_SLOTS && g_playerHand[k] != 0; ++k) {
    const int d = g_playerHand[k];
    selectedInHand = selectedInHand || d == g_selectedDomino;
    if (CanPlay(d)) wanted.halos.push_back(d);
  }
  // Landing places are worked out only for a selected domino still in the hand, and only once the
  // first arm has a domino to join.
  if (selectedInHand && Arm(1)[0].domino != 0) {
    int arms[ARM_COUNT];
    const int fits = ArmsWhereItFits(g_selectedDomino, arms);
    for (int i = 0; i < fits; ++i) {
      const PlacedDomino landing = LandingOn(arms[i], g_selectedDomino);
      const C3dTriple& p = landing.position;
      wanted.landings.push_back({p.x, p.y, p.z, landing.angle});
    }
  }
  if (wanted.halos.empty() && wanted.landings.empty()) wanted.scene = nullptr;
  return wanted;
}

void CTableAids::ShowMarks(const Marks& wanted) {
  // This runs before each render, so unchanged marks are left alone instead of being rebuilt.
  if (wanted == shown) return;
  marks.Clear();
  for (int h : wanted.halos) {
    if (h < 0) {
      marks.AddLastPlayed(table.Domino(-h));
    } else {
      marks.AddPlayable(table.Domino(h));
    }
  }
  for (const Landing& l : wanted.landings) {
    marks.AddLanding(wanted.scene, C3dTriple(l.x, l.y, l.z), l.angle);
  }
  shown = wanted;
}

// Goes on once more after the aid is turned off or the game ends, with countsShown still true, to
// blank the panes; after that it returns early.
void CTableAids::ShowCounts(CStatusBar* statusBar) {
  if (statusBar == nullptr) return;
  const bool wanted = g_aids.showCount && GameInProgress();
  if (!wanted && !countsShown) return;
  QString pile = QString::fromLatin1(SPARE_PANE_TEXT), puter = pile;
  if (wanted) {
    pile = QCoreApplication::translate("TableAids", "Pile: %1").arg(PileLeft());
    puter = QCoreApplication::translate("TableAids", "Puter holds: %1").arg(HandCount(g_puterHand));
  }
  countsShown = wanted;
  // A draw changes no status: the report tells the new hand with the new count.
  const bool drawn = statusBar->GetPaneText(PILE_PANE) != pile;
  for (const auto& [pane, text] : {std::pair{PILE_PANE, pile}, std::pair{PUTER_HAND_PANE, puter}}) {
    if (statusBar->GetPaneText(pane) == text) continue;
    statusBar->ShowPaneText(pane, text);
    ReportPane(pane, statusBar->findChild<QWidget*>(QStringLiteral("pane%1").arg(pane)), text);
  }
  if (drawn && wanted && ReportWanted())
    ReportTable(statusBar->GetPaneText(PANE_STATUS).toStdString(), stageWnd);
}

void CTableAids::BeforeRender(CStatusBar* statusBar) {
  ShowMarks(WantedMarks());
  ShowCounts(statusBar);
  HidePointsWhenDue();
}

void CTableAids::Report(const PlayReport& report) {
  switch (report.event) {
    case PlayEvent::PLAYED:
      DominoPlayed(report.domino, report.byPlayer);
      break;
    case PlayEvent::SCORED:
      PlayScored(report.points);
      break;
    case PlayEvent::DEALT:
      HandDealt();
      break;
    case PlayEvent::GAME_ENDED:
      GameEnded();
      break;
    case PlayEvent::DREW:
    case PlayEvent::PASSED:
      break;
  }
}

// Called before the play's points are added, so the score passed on can serve as the start of a
// hand. A play by the player sets puterLast to 0, which takes away Puter's mark.
void CTableAids::DominoPlayed(int domino, int byPlayer) {
  record.Played(g_playerScore);
  lastPlayed = domino;
  puterLast = byPlayer == 0 ? domino : 0;
  handAtPuterPlay = HandCount(g_playerHand);
}

// Depends on DominoPlayed having run first, since the label is placed at lastPlayed. After a deal
// that is 0 and nothing is shown.
void CTableAids::PlayScored(int scored) {
  if (!g_aids.showCount || lastPlayed == 0) return;
  C3dShape* domino = table.Domino(lastPlayed);
  C3dStage* stage = stageWnd.Stage();
  if (domino == nullptr || stage == nullptr) return;
  C3dTriple p;
  domino->GetPosition(p);
  int x = 0, y = 0;
  if (!stage->ProjectToScreen(p, x, y)) return;
  // Made on the first score and reused for later ones.
  if (!points) {
    points = new QLabel(&stageWnd);
    points->setObjectName(QStringLiteral("points"));
    // Lets clicks through to the table beneath the label.
    points->setAttribute(Qt::WA_TransparentForMouseEvents);
    points->setAlignment(Qt::AlignCenter);
  }
  // A sixteenth of the stage's height but at least 18 pixels: 800 gives 50, while 200 would give
  // 12 and gets 18.
  const int size = std::max(18, stageWnd.QWidget::height() / 16);
  points->setStyleSheet(QStringLiteral("QLabel { color: #ffd21f; background: #1c1c28; "
                                       "border: 2px solid #ffd21f; border-radius: 8px; "
                                       "font-weight: bold; font-size: %1px; padding: 2px 10px; }")
                            .arg(size));
  points->setText(QCoreApplication::translate("TableAids", "+%1").arg(scored));
  points->adjustSize();
  // The domino's place in device pixels; the label sits just above it.
  const double ratio = stageWnd.devicePixelRatioF();
  // Widget positions are in logical pixels: x 300 at ratio 1.5 becomes 200.
  const QPoint at(static_cast<int>(x / ratio), static_cast<int>(y / ratio));
  // Centred on that point, with a gap of one and a half times the font size below: 30 pixels for
  // size 20. adjustSize has to run first, since the label's width and height are used here.
  points->move(at.x() - points->width() / 2, at.y() - points->height() - size * 3 / 2);
  points->show();
  points->raise();
  // Paints at once instead of waiting for the event loop.
  points->repaint();
  pointsSince = core::GetTickCount();
  // Between steps nothing renders; the timer hides it then.
  QTimer::singleShot(POINTS_SHOWN_MS + 100, points, [this] { HidePointsWhenDue(); });
}

void CTableAids::HidePointsWhenDue() {
  if (points && points->isVisible() && core::GetTickCount() - pointsSince > POINTS_SHOWN_MS)
    points->hide();
}

QLabel* CTableAids::PointsLabel() const {
  return points && points->isVisible() ? points.data() : nullptr;
}

void CTableAids::HandDealt() {
  // Dominoes of the previous hand must not be marked or given points in the new one.
  puterLast = lastPlayed = 0;
  record.HandDealt(g_playerScore, g_puterScore);
}

void CTableAids::GameEnded() {
  // The game counts for the level in force at its end, even if it was changed during play.
  record.GameEnded(g_puterLevel, g_playerScore, g_puterScore);
}

// The opened game's score must already be in g_playerScore, because the current hand is measured
// from it.
void CTableAids::GameOpened() {
  puterLast = lastPlayed = 0;
  record.GameOpened(g_playerScore);
}
