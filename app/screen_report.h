#pragma once
// With PIVRA_REPORT set, the program tells on its standard output where things are on the
// screen and how the game stands, for the end-to-end test to read back:
//   button NAME X Y        the centre of a toolbar button
//   ready                  start-up is done
//   status: TEXT           each new status text, followed by
//   spot handK X Y         the screen place of the player's hand domino K (and `spot down`)
//   pips handK LOW HIGH    its two values
//   ends E1 E2 E3 E4       the open ends of the four arms (7: closed)
//   not minimized          the window manager did not minimize the window when asked
// Screen places are in the window system's own pixels, which is what a test's pointer uses.
#include <QToolBar>
#include <string>

class CStageWnd;

bool ReportWanted();
void ReportToolbar(QToolBar* toolBar);
void ReportTable(const std::string& status, CStageWnd& stageWnd);
void ReportNotMinimized();
