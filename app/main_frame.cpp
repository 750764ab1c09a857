#include "app/main_frame.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "app/about_dialog.h"
#include "app/help_command.h"
#include "app/preferences_command.h"
#include "platform/dd/present.h"
#include "platform/shell/art.h"
#include "platform/shell/file_dialog.h"
#include "platform/shell/message_box.h"
#include "platform/sound/sound.h"
#include "savegame/game_files.h"
#include "scene3d/shape.h"

int g_restoreState = 0;

namespace {

constexpr int kStageWindowId = 101;
constexpr int kBarHeight = 22;
constexpr QSize kButtonSize(60, 16);
constexpr QSize kFaceSize(24, 10);
// Restoring a window this narrow or narrower is not the player's restore of the game.
constexpr int kRestoreWidth = 600;
constexpr int kRestoreDelayMs = 1000;

struct Button {
  int face;
  CMainFrame::Command command;
  const char* prompt;
};

// The toolbar after the icon, with its separators, in order.
constexpr Button kButtons[] = {
    {0, CMainFrame::ID_NEW_GAME, "Start a new game"},
    {1, CMainFrame::ID_OPEN_GAME, "Open a saved game"},
    {2, CMainFrame::ID_SAVE_GAME, "Save this game"},
    {3, CMainFrame::ID_PREFERENCES, "Pivra Preferences"},
    {4, CMainFrame::ID_HELP, "Pivra Help"},
    {5, CMainFrame::ID_APP_ABOUT, "About Pivra"},
    {6, CMainFrame::ID_APP_EXIT, "Exit Pivra"},
    {-1, CMainFrame::ID_APP_EXIT, nullptr},  // separator
    {7, CMainFrame::ID_DRAW_DOMINO, "Draw a domino"},
};

const char* const kFaceNames[] = {"New", "Open", "Save", "Pref", "Help", "About", "Exit", "Draw"};

}  // namespace

CMainFrame::CMainFrame(const QRect& frame)
    : SceneTable([this](C3dScene* scene) { stageWnd.SetScene(scene); }) {
  reporting = std::getenv("PIVRA_REPORT") != nullptr;
  setWindowTitle(QStringLiteral("pivra"));
  setWindowIcon(shell::AppIcon());
  setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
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
  CreateToolBar();
  column->insertWidget(0, toolBar);

  stageWnd.Create(this, kStageWindowId, rm::D3DCOLOR_MONO);
  column->addWidget(&stageWnd, 1);
  stageWnd.SetPickHandler(&CMainFrame::OnDominoPicked, this, 1);

  restoreTimer.setInterval(kRestoreDelayMs);
  QObject::connect(&restoreTimer, &QTimer::timeout, this, [this] { OnRestoreTimer(); });
  QObject::connect(qApp, &QGuiApplication::applicationStateChanged, this,
                   [this](Qt::ApplicationState state) {
                     stageWnd.OnActivateApp(state == Qt::ApplicationActive);
                   });
  stageWnd.OnActivateApp(QGuiApplication::applicationState() == Qt::ApplicationActive);

  BuildTableScene();
}

CMainFrame::~CMainFrame() {
  OnDestroy();
}

void CMainFrame::CreateToolBar() {
  toolBar = new QToolBar(this);
  toolBar->setObjectName(QStringLiteral("toolbar"));
  toolBar->setMovable(false);
  toolBar->setFixedHeight(kBarHeight);
  toolBar->setIconSize(kFaceSize);
  toolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);

  // The icon in the first slot minimizes the game.
  auto* icon = new QToolButton(toolBar);
  icon->setObjectName(QStringLiteral("icon"));
  icon->setIcon(shell::AppIcon());
  icon->setIconSize(QSize(16, 16));
  icon->setFixedSize(20, 19);
  icon->setAutoRaise(true);
  icon->setToolTip(QStringLiteral("Minimize Pivra"));
  QObject::connect(icon, &QToolButton::clicked, this, [this] { OnCommand(ID_MINIMIZE); });
  toolBar->addWidget(icon);

  for (const Button& b : kButtons) {
    if (b.face < 0) {
      toolBar->addSeparator();
      continue;
    }
    QAction* action = toolBar->addAction(shell::ToolbarFace(b.face), kFaceNames[b.face]);
    action->setObjectName(kFaceNames[b.face]);
    action->setToolTip(QString::fromLatin1(b.prompt));
    action->setStatusTip(QString::fromLatin1(b.prompt));
    const Command command = b.command;
    QObject::connect(action, &QAction::triggered, this, [this, command] { OnCommand(command); });
    if (QWidget* button = toolBar->widgetForAction(action)) button->setFixedSize(kButtonSize);
  }
  toolBar->addSeparator();
  toolBar->addSeparator();
}

template <class Step>
void CMainFrame::GameStep(Step step) {
  ++gameSteps;
  step();
  --gameSteps;
  if (gameSteps == 0 && closeWaiting) {
    closeWaiting = false;
    close();
  }
}

void CMainFrame::OnCommand(int id) {
  switch (id) {
    case ID_MINIMIZE:
      OnMinimize();
      break;
    case ID_NEW_GAME:
      GameStep([this] { game.OnNewGame(); });
      break;
    case ID_DRAW_DOMINO:
      GameStep([this] { game.OnDrawDomino(); });
      break;
    case ID_SAVE_GAME:
      OnSaveGame(game, [](const char* title, bool save) {
        return shell::ShowGameFileDialog(title, save);
      });
      break;
    case ID_OPEN_GAME:
      GameStep([this] {
        OnOpenGame(game, [](const char* title, bool save) {
          return shell::ShowGameFileDialog(title, save);
        });
      });
      break;
    case ID_PREFERENCES:
      GameStep([this] { OnPreferences(this, dominoTable, [this] { RenderTable(); }); });
      break;
    case ID_HELP:
      OnHelp(this);
      break;
    case ID_APP_ABOUT:
      OnAbout(this);
      break;
    case ID_APP_EXIT:
      close();
      break;
    default:
      break;
  }
}

void CMainFrame::OnMinimize() {
  g_restoreState = 1;
  showMinimized();
}

void CMainFrame::OnDominoPicked(C3dShape* shape, int, int, void* context) {
  auto* self = static_cast<CMainFrame*>(context);
  if (shape == nullptr || g_playerTurn != 1) return;
  // A press on a pip or the centre bar means its domino.
  C3dShape* candidate = shape;
  for (int k = 1; k <= DOMINO_COUNT; ++k) {
    C3dShape* domino = self->dominoTable.GetShape(k);
    if (domino != nullptr && candidate->HasAncestor(domino)) candidate = domino;
  }
  C3dTriple p;
  candidate->GetPosition(p);
  self->GameStep([self, p] { self->game.OnDominoClicked(p); });
}

void CMainFrame::RenderTable() {
  stageWnd.StepAndRender(1.0);
}

void CMainFrame::SetPaneText(int pane, const std::string& text) {
  statusBar->SetPaneText(pane, QString::fromStdString(text), true);
  if (reporting && pane == PANE_STATUS) Report(text);
}

void CMainFrame::ReportReady() {
  if (!reporting) return;
  for (QAction* action : toolBar->actions()) {
    QWidget* button = toolBar->widgetForAction(action);
    if (action->isSeparator() || button == nullptr || action->objectName().isEmpty()) continue;
    // Screen places in the window system's own pixels, which is what a test's pointer uses.
    const dd::RECT area = dd::ScreenRectOf(button);
    std::printf("button %s %d %d\n", action->objectName().toLatin1().constData(),
                (area.left + area.right) / 2, (area.top + area.bottom) / 2);
  }
  std::printf("ready\n");
  std::fflush(stdout);
}

void CMainFrame::Report(const std::string& status) {
  std::printf("status: %s\n", status.c_str());
  C3dStage* stage = stageWnd.Stage();
  auto spot = [&](const char* name, const C3dTriple& p) {
    rm::D3DRMVECTOR4D screen;
    rm::D3DVECTOR world{p.x, p.y, p.z};
    if (stage == nullptr || FAILED(stage->viewport.viewport->Transform(&screen, &world))) return;
    // The window's device pixels lie at its place on the screen.
    const dd::RECT area = dd::ScreenRectOf(&stageWnd);
    std::printf("spot %s %d %d\n", name, area.left + static_cast<int>(std::floor(screen.x)),
                area.top + static_cast<int>(std::floor(screen.y)));
  };
  for (int k = 0; k < HAND_SLOTS && g_playerHand[k] != 0; ++k) {
    spot(("hand" + std::to_string(k)).c_str(), g_playerSlot[k]);
  }
  spot("down", C3dTriple(0.0, 0.0, TABLE_Z));
  std::fflush(stdout);
}

void CMainFrame::MessageBox(const std::string& text, unsigned type) {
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
  // A restore from minimized reaches the window as a size change with its client width.
  if (event->type() == QEvent::WindowStateChange && !(windowState() & Qt::WindowMinimized)) {
    OnSize(width());
  }
}

void CMainFrame::OnSize(int clientWidth) {
  if (clientWidth > kRestoreWidth && g_restoreState == 1) restoreTimer.start();
}

void CMainFrame::OnRestoreTimer() {
  RenderTable();
  if (g_restoreState == 1) {
    g_restoreState = 2;
  } else {
    restoreTimer.stop();
    g_restoreState = 0;
  }
}

void CMainFrame::closeEvent(QCloseEvent* event) {
  if (gameSteps > 0) {
    // The game step on the stack still uses the table; close once it has ended.
    closeWaiting = true;
    event->ignore();
    return;
  }
  OnDestroy();
  event->accept();
}

void CMainFrame::OnDestroy() {
  if (destroyed) return;
  destroyed = true;
  restoreTimer.stop();
  stageWnd.SetScene(nullptr);
  dominoTable.DestroyScene();
  dominoTable.SetSceneAttachment({});
}
