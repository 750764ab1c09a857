#pragma once
// The aids at work on the table: the marks for playable dominoes and Puter's last play, the
// counts in the two spare status panes, the points of a scoring play shown by its domino for a
// moment, and the record of games for the statistics. The main frame hands it what the game
// announces and calls it before every render; with every aid off it draws nothing.
#include <QLabel>
#include <QPointer>

#include <vector>

#include "app/aids/statistics.h"
#include "app/status_bar.h"
#include "display/stage_wnd.h"
#include "game/rules/play_report.h"
#include "scene3d/domino_table.h"
#include "scene3d/table_marks.h"

class CTableAids {
 public:
  CTableAids(CDominoTable& table, CStageWnd& stageWnd) : table(table), stageWnd(stageWnd) {}

  // The marks and counts brought up to date with the game state and the aids in force.
  void BeforeRender(CStatusBar* statusBar);
  // At the end of a game step: the counts brought up to date, and whether the marks the game
  // state asks for are not the ones last drawn.
  bool AfterStep(CStatusBar* statusBar) {
    ShowCounts(statusBar);
    return !(WantedMarks() == shown);
  }

  // What the game reports: plays, scores, deals and the game's end.
  void Report(const PlayReport& report);
  // A game was put on the table from a file.
  void GameOpened();

  // What the marks show now, for tests: haloed dominoes (Puter's last one negated) and the
  // places where a lifted domino would land.
  const std::vector<int>& Halos() const { return shown.halos; }
  struct Landing {
    double x, y, z, angle;
    bool operator==(const Landing&) const = default;
  };
  const std::vector<Landing>& Landings() const { return shown.landings; }
  // The points label while it is shown, else null.
  QLabel* PointsLabel() const;

 private:
  void DominoPlayed(int domino, int byPlayer);
  void PlayScored(int points);
  void HandDealt();
  void GameEnded();
  struct Marks {
    C3dScene* scene = nullptr;
    std::vector<int> halos;
    std::vector<Landing> landings;
    bool operator==(const Marks&) const = default;
  };
  Marks WantedMarks();
  bool HandAtRest();
  void ShowMarks(const Marks& wanted);
  void ShowCounts(CStatusBar* statusBar);
  void HidePointsWhenDue();

  CDominoTable& table;
  CStageWnd& stageWnd;
  CTableMarks marks;
  Marks shown;
  int puterLast = 0;
  int handAtPuterPlay = 0;
  int lastPlayed = 0;
  bool countsShown = false;
  QPointer<QLabel> points;
  unsigned pointsSince = 0;
  GameRecord record;
};
