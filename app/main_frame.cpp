#include "app/main_frame.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QShortcut>
#include <QVBoxLayout>
#include <QWindowStateChangeEvent>

#include "app/about_dialog.h"
#include "app/aids/end_question.h"
#include "app/aids/kept_game.h"
#include "app/aids/statistics_dialog.h"
#include "app/help_command.h"
#include "app/main_toolbar.h"
#include "app/preferences_command.h"
#include "app/screen_report.h"
#include "app/table_words.h"
#include "platform/shell/art.h"
#include "platform/shell/file_dialog.h"
#include "platform/shell/message_box.h"
#include "platform/sound/sound.h"
#include "savegame/game_files.h"
#include "scene3d/shape.h"

int g_restoreState = 0;

namespace {

constexpr int STAGE_WINDOW_ID = 101;
// Restoring a window this narrow or narrower is not the player's restore of the game.
constexpr int RESTORE_WIDTH = 600;
constexpr int RESTORE_DELAY_MS = 1000;

std::string ChooseFromDialog(const char* title, bool save) {
  return shell::ShowGameFileDialog(title, save);
}

}  // namespace

CMainFrame::CMainFrame(const QRect& frame, const rm::RenderOptions& drawing)
    : SceneTable([this](C3dScene* scene) { stageWnd.SetScene(scene); }) {
  reporting = ReportWanted();
  setWindowTitle(QStringLiteral("pivra"));
  setWindowIcon(shell::AppIcon());
  // Borderless over the primary screen; start-up shows it in the window manager's full-screen
  // state, which keeps it above panels and its dialogs above it.
  setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  setGeometry(frame);
  setAutoFillBackground(true);
  QPalette grey = palette();
  grey.setColor(QPalette::Window, QColor(192, 192, 192));
  setPalette(grey);

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  statusBar = new CStatusBar(this);
  column->addWidget(statusBar);
  toolBar = CreateMainToolBar(this, [this](int id) { OnCommand(id); });
  column->insertWidget(0, toolBar);
  guard.GuardInputTo(this);
  if (auto* exit = toolBar->findChild<QAction*>(QStringLiteral("Exit"))) {
    guard.KeepInputTo(exit);
    guard.KeepInputTo(toolBar->widgetForAction(exit));
  }
  CreateLowerShortcut();
  CreateStatisticsShortcut(this, [this] { guard.Run([] { ShowStatisticsDialog(); }); });
  guard.SetAfterStep([this] {
    if (aids.AfterStep(statusBar)) RenderTable();
  });

  stageWnd.Create(this, STAGE_WINDOW_ID, rm::D3DCOLOR_MONO, drawing);
  column->addWidget(&stageWnd, 1);
  stageWnd.SetPickHandler(&CMainFrame::OnDominoPicked, this, 1);
  // The table holds the keyboard, so no toolbar control ever takes a key meant for the game.
  stageWnd.setFocusPolicy(Qt::StrongFocus);
  setFocusProxy(&stageWnd);
  accessibleTable = TableAccessible::Install(&stageWnd, *this);

  // An activation during a step waits for its end, and then takes the state in force.
  QObject::connect(qApp, &QGuiApplication::applicationStateChanged, this, [this] {
    guard.RunWhenIdle("activation", [this] {
      stageWnd.OnActivateApp(QGuiApplication::applicationState() == Qt::ApplicationActive);
    });
  });
  stageWnd.OnActivateApp(QGuiApplication::applicationState() == Qt::ApplicationActive);

  BuildTableScene();
}

CMainFrame::~CMainFrame() {
  OnDestroy();
}

void CMainFrame::CreateLowerShortcut() {
  auto* lower = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  QObject::connect(lower, &QShortcut::activated, this,
                   [this] { guard.Run([this] { game.OnLowerDomino(); }); });
}

void CMainFrame::OnCommand(int id) {
  if (!guard.StepRunning()) accessibleTable->PlayerActs();
  switch (id) {
    case ID_APP_EXIT:
      // A close waits for the step on the stack, which still uses the table.
      guard.RunWhenIdle("close", [this] { close(); });
      break;
    case ID_NEW_GAME:
      guard.RunStep([this] {
        if (MayEndGame()) game.OnNewGame();
      });
      break;
    case ID_DRAW_DOMINO:
      // From the keyboard, the focus is said again once the draw is done: the hand changed.
      if (guard.RunStep([this] { game.OnDrawDomino(); }) && keyboard.Active())
        accessibleTable->FocusMoved();
      break;
    case ID_OPEN_GAME:
      guard.RunStep([this] {
        if (!MayEndGame()) return;
        OnOpenGame(game, ChooseFromDialog);
        aids.GameOpened();
      });
      break;
    case ID_PREFERENCES:
      guard.RunStep([this] { OnPreferences(this, dominoTable, [this] { RenderTable(); }); });
      break;
    case ID_SAVE_GAME:
      guard.Run([this] { OnSaveGame(game, ChooseFromDialog); });
      break;
    case ID_MINIMIZE:
      guard.Run([this] { OnMinimize(); });
      break;
    case ID_HELP:
      guard.Run([this] { OnHelp(this); });
      break;
    case ID_APP_ABOUT:
      guard.Run([this] { OnAbout(this); });
      break;
    default:
      break;
  }
}

void CMainFrame::OpenGameFile(const std::string& path) {
  guard.RunStep([this, path] {
    OnOpenGame(game, [path](const char*, bool) { return path; });
    aids.GameOpened();
  });
}

void CMainFrame::OpenKeptGame() {
  guard.RunStep([this] {
    // A game the player started meanwhile stays, and the next Exit keeps that one instead.
    if (g_gameMode < 2 && ::OpenKeptGame(game)) aids.GameOpened();
  });
}

void CMainFrame::OnMinimize() {
  g_restoreState = 1;
  // Under a window manager without a minimize no restore is coming.
  windowMode.Minimize([this] {
    g_restoreState = 0;
    if (reporting) ReportNotMinimized();
  });
}

void CMainFrame::OnDominoPicked(C3dShape* shape, int, int, void* context) {
  auto* self = static_cast<CMainFrame*>(context);
  // A press is mouse play: the keyboard's mark goes until the next key.
  if (self->keyboard.Active() && !self->guard.StepRunning()) {
    self->keyboard.Deactivate();
    self->guard.Run([self] { self->RenderTable(); });
  }
  if (shape == nullptr || g_playerTurn != 1 || self->focusMark.Contains(shape)) return;
  // A press on a pip or the centre bar means its domino; any other shape stands for itself.
  C3dShape* candidate = self->dominoTable.DominoOf(shape);
  if (candidate == nullptr) candidate = shape;
  C3dTriple p;
  candidate->GetPosition(p);
  if (!self->guard.StepRunning()) self->accessibleTable->PlayerActs();
  self->guard.RunStep([self, p] { self->game.OnDominoClicked(p); });
}

void CMainFrame::BuildTableScene() {
  focusMark.Hide();
  SceneTable::BuildTableScene();
}

void CMainFrame::RenderTable() {
  aids.BeforeRender(statusBar);
  PlaceFocusMark();
  stageWnd.StepAndRender(1.0);
}

void CMainFrame::SetPaneText(int pane, const std::string& text) {
  const QString before = statusBar->GetPaneText(pane);
  statusBar->SetPaneText(pane, QString::fromStdString(text), true);
  if (reporting && pane == PANE_STATUS) ReportTable(text, stageWnd);
  // A screen reader hears every status the game sets (the same score twice running is two
  // scores) and each change of the scores.
  const QString shown = statusBar->GetPaneText(pane);
  if (pane == PANE_STATUS || shown != before) accessibleTable->Say(shown);
}

void CMainFrame::Report(const PlayReport& report) {
  aids.Report(report);
  const QString words = ReportText(report);
  if (!words.isEmpty()) accessibleTable->Say(words);
}

void CMainFrame::ReportReady() {
  if (reporting) ReportToolbar(toolBar);
}

void CMainFrame::MessageBox(const std::string& text, unsigned type) {
  guard.ThrowAwayQueuedInput();
  shell::MessageBox(text, type);
}

void CMainFrame::PlaySound(int wave) {
  sound::PlayWave(wave);
}

void CMainFrame::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  OnSize(width());
}

void CMainFrame::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() != QEvent::WindowStateChange || (windowState() & Qt::WindowMinimized)) return;
  // Minimizing left the full-screen state; the restored game is back in its mode.
  const auto* change = static_cast<QWindowStateChangeEvent*>(event);
  if ((change->oldState() & Qt::WindowMinimized) && !windowMode.MinimizePending())
    windowMode.Reassert();
  // A restore from minimized reaches the window as a size change with its client width.
  OnSize(width());
}

void CMainFrame::OnSize(int clientWidth) {
  if (clientWidth > RESTORE_WIDTH && g_restoreState == 1) restoreTimer.Start(RESTORE_DELAY_MS);
}

bool CMainFrame::OnRelayout() {
  if (!stageWnd.StepAndRender(0.0)) return false;
  if (reporting) {
    ReportToolbar(toolBar);
    ReportTable(statusBar->GetPaneText(PANE_STATUS).toStdString(), stageWnd);
  }
  return true;
}

void CMainFrame::OnRestoreTimer() {
  // A tick that meets a game step is dropped; the timer comes again a second later.
  guard.Run([this] {
    RenderTable();
    if (g_restoreState == 1) {
      g_restoreState = 2;
    } else {
      restoreTimer.Stop();
      g_restoreState = 0;
    }
  });
}

void CMainFrame::closeEvent(QCloseEvent* event) {
  if (guard.StepRunning()) {
    // The game step on the stack still uses the table; close once it has ended.
    guard.RunWhenIdle("close", [this] { close(); });
    event->ignore();
    return;
  }
  if (!destroyed && !ReadyToExit()) {
    event->ignore();
    return;
  }
  windowMode.KeepNormalPlace();
  OnDestroy();
  event->accept();
}

void CMainFrame::OnDestroy() {
  if (destroyed) return;
  destroyed = true;
  restoreTimer.Stop();
  stageWnd.SetScene(nullptr);
  focusMark.Hide();
  dominoTable.DestroyScene();
  dominoTable.SetSceneAttachment({});
}
