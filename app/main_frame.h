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
#include "app/keyboard_play.h"
#include "app/status_bar.h"
#include "app/step_guard.h"
#include "app/table_accessible.h"
#include "app/table_relayout.h"
#include "app/tick_timer.h"
#include "app/window_mode.h"
#include "display/stage_wnd.h"
#include "game/puter/puter_level.h"
#include "game/rules/game_frame.h"
#include "scene3d/focus_mark.h"
#include "tables/scene_table.h"

// 0 normally; 1 after Minimize until the first repaint after the restore; 2 until the second.
extern int g_restoreState;

class CMainFrame : public QWidget, public SceneTable, public TableSource {
 public:
  // Creates the window over `frame` (the primary screen) with its bars, its 3D window (drawing
  // as `drawing` says) and a first table.
  CMainFrame(const QRect& frame, const rm::RenderOptions& drawing);
  ~CMainFrame() override;

  // The game's operations that need the window. A new table takes the keyboard's mark out of
  // the old one first; every render puts the mark where the focus is.
  void BuildTableScene() override;
  void RenderTable() override;
  void SetPaneText(int pane, const std::string& text) override;
  void MessageBox(const std::string& text, unsigned type) override;
  void PlaySound(int wave) override;
  void Report(const PlayReport& report) override;

  // What the accessible table reads.
  KeyboardPlay::Target FocusedTarget() const override;
  QRect PlaceRect(const PlacedDomino& place) const override;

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

  CGameFrame game{*this, MakePuterPlayer};
  // Every command, click and timer passes it: nothing reaches the game while a step runs.
  StepGuard guard;
  CStageWnd stageWnd;
  CStatusBar* statusBar = nullptr;
  QToolBar* toolBar = nullptr;
  KeyboardPlay keyboard;
  CFocusMark focusMark;
  // Owned by Qt's accessibility cache, which deletes it with the 3D window.
  TableAccessible* accessibleTable = nullptr;
  CTableAids aids{dominoTable, stageWnd};
  // Full screen or a normal window (F11); the table is drawn again for every new size.
  WindowMode windowMode{*this, [this](const std::function<void()>& toggle) { guard.Run(toggle); }};
  TableRelayout relayout{*this, stageWnd, [this] { return OnRelayout(); }};

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // Esc: the lifted domino goes back into the hand.
  void CreateLowerShortcut();
  // The arrow keys: the mark one step on; Enter and Space: a click where the mark is
  // (main_frame_keyboard.cpp, with the mark and what the accessible table reads).
  void MoveFocus(int step);
  void PressFocus();
  void PlaceFocusMark();
  // A window size change, or a restore from minimized, with the new client width.
  void OnSize(int width);
  void OnRestoreTimer();
  // The table drawn again at a new size, and told again where things are; false when the
  // table could not be drawn now.
  bool OnRelayout();
  void OnDestroy();
  // On the game's tick clock, so that a test's fake clock runs the repaints.
  TickTimer restoreTimer{[this] { OnRestoreTimer(); }};
  bool destroyed = false;
  bool reporting = false;
};
