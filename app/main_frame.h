#pragma once
// The program's one top-level window: a borderless window in the window manager's full-screen
// state over the whole primary screen, above panels and taskbars, with the toolbar and the
// status row along its top edge and the 3D window below. It routes the commands, forwards
// activation to the 3D window, repaints the table after a restore from Minimize, and carries
// the game: it owns the table and implements the game's table operations over it.
#include <QToolBar>
#include <QWidget>

#include "app/aids/table_aids.h"
#include "app/commands.h"
#include "app/scene_table.h"
#include "app/status_bar.h"
#include "app/step_guard.h"
#include "app/tick_timer.h"
#include "display/stage_wnd.h"
#include "game/game_frame.h"

// 0 normally; 1 after Minimize until the first repaint after the restore; 2 until the second.
extern int g_restoreState;

class CMainFrame : public QWidget, public SceneTable {
 public:
  // Creates the window over `frame` (the primary screen) with its bars, its 3D window and a
  // first table.
  explicit CMainFrame(const QRect& frame);
  ~CMainFrame() override;

  // The game's operations that need the window.
  void RenderTable() override;
  void SetPaneText(int pane, const std::string& text) override;
  void MessageBox(const std::string& text, unsigned type) override;
  void PlaySound(int wave) override;
  // The game's announcements go to the aids.
  void DominoPlayed(int domino, int byPlayer) override { aids.DominoPlayed(domino, byPlayer); }
  void PlayScored(int points, int byPlayer) override { aids.PlayScored(points, byPlayer); }
  void HandDealt() override { aids.HandDealt(); }
  void GameEnded() override { aids.GameEnded(); }

  // Runs a command as the toolbar and its shortcuts do.
  void OnCommand(int id);
  void OnMinimize();
  // Opens the game in `path` as the Open command does, once no game step runs.
  void OpenGameFile(const std::string& path);
  // Opens the game kept at the last Exit, if there is one, once no game step runs.
  void OpenKeptGame();

  // With PIVRA_REPORT set, tells where the toolbar's buttons are once the window is up.
  void ReportReady();

  // The pick handler: a press in the 3D window on `shape` (or on nothing).
  static void OnDominoPicked(C3dShape* shape, int x, int y, void* frame);

  CGameFrame game{*this};
  // Every command, click and timer passes it: nothing reaches the game while a step runs.
  StepGuard guard;
  CStageWnd stageWnd;
  CStatusBar* statusBar = nullptr;
  QToolBar* toolBar = nullptr;
  CTableAids aids{dominoTable, stageWnd};

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // Esc: the lifted domino goes back into the hand.
  void CreateLowerShortcut();
  // A window size change, or a restore from minimized, with the new client width.
  void OnSize(int width);
  void OnRestoreTimer();
  void OnDestroy();
  // On the game's tick clock, so that a test's fake clock runs the repaints.
  TickTimer restoreTimer{[this] { OnRestoreTimer(); }};
  bool destroyed = false;
  bool reporting = false;
};
