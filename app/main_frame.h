#pragma once
// The program's one top-level window: a borderless, stay-on-top window over the whole primary
// screen with the toolbar and the status row along its top edge and the 3D window below. It
// routes the commands, forwards activation to the 3D window, repaints the table after a
// restore from Minimize, and carries the game: it owns the table and implements the game's
// table operations over it.
#include <QTimer>
#include <QToolBar>
#include <QWidget>

#include "app/scene_table.h"
#include "app/status_bar.h"
#include "display/stage_wnd.h"
#include "game/game_frame.h"

// 0 normally; 1 after Minimize until the first repaint after the restore; 2 until the second.
extern int g_restoreState;

class CMainFrame : public QWidget, public SceneTable {
 public:
  // Command identifiers, as the toolbar and the tests name them.
  enum Command {
    ID_MINIMIZE = 32779,
    ID_NEW_GAME = 32771,
    ID_OPEN_GAME = 32775,
    ID_SAVE_GAME = 32774,
    ID_PREFERENCES = 32772,
    ID_HELP = 32773,
    ID_APP_ABOUT = 57664,
    ID_APP_EXIT = 57665,
    ID_DRAW_DOMINO = 32780,
  };

  // Creates the window over `frame` (the primary screen) with its bars, its 3D window and a
  // first table.
  explicit CMainFrame(const QRect& frame);
  ~CMainFrame() override;

  // The game's operations that need the window.
  void RenderTable() override;
  void SetPaneText(int pane, const std::string& text) override;
  void MessageBox(const std::string& text, unsigned type) override;
  void PlaySound(int wave) override;

  // Runs a command as the toolbar does.
  void OnCommand(int id);
  void OnMinimize();

  // With PIVRA_REPORT set, tells where the toolbar's buttons are once the window is up.
  void ReportReady();

  // The pick handler: a press in the 3D window on `shape` (or on nothing).
  static void OnDominoPicked(C3dShape* shape, int x, int y, void* frame);

  CGameFrame game{*this};
  CStageWnd stageWnd;
  CStatusBar* statusBar = nullptr;
  QToolBar* toolBar = nullptr;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void CreateToolBar();
  // A window size change, or a restore from minimized, with the new client width.
  void OnSize(int width);
  void OnRestoreTimer();
  void OnDestroy();
  // With PIVRA_REPORT set, tells the status and where the hand's dominoes and the down's place
  // are on the screen, for the end-to-end test to read back.
  void Report(const std::string& status);
  // Runs one game step; a close asked for meanwhile waits until the step has ended.
  template <class Step>
  void GameStep(Step step);

  QTimer restoreTimer;
  int gameSteps = 0;
  bool closeWaiting = false;
  bool destroyed = false;
  bool reporting = false;
};
