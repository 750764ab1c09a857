#include "app/screen_report.h"

#include <QAction>
#include <cstdio>
#include <cstdlib>

#include "display/stage_wnd.h"
#include "game/rules/state.h"
#include "platform/dd/present.h"

bool ReportWanted() {
  return std::getenv("PIVRA_REPORT") != nullptr;
}

void ReportToolbar(QToolBar* toolBar) {
  for (QAction* action : toolBar->actions()) {
    QWidget* button = toolBar->widgetForAction(action);
    if (action->isSeparator() || button == nullptr) continue;
    // The minimize icon is a widget of its own, named on the widget.
    const QString name =
        action->objectName().isEmpty() ? button->objectName() : action->objectName();
    if (name.isEmpty()) continue;
    const dd::RECT area = dd::ScreenRectOf(button);
    std::printf("button %s %d %d\n", name.toLatin1().constData(), (area.left + area.right) / 2,
                (area.top + area.bottom) / 2);
  }
  std::printf("ready\n");
  std::fflush(stdout);
}

void ReportTable(const std::string& status, CStageWnd& stageWnd) {
  std::printf("status: %s\n", status.c_str());
  C3dStage* stage = stageWnd.Stage();
  auto spot = [&](const std::string& name, const C3dTriple& p) {
    int x = 0, y = 0;
    if (stage == nullptr || !stage->ProjectToScreen(p, x, y)) return;
    // The window's device pixels lie at its place on the screen.
    const dd::RECT area = dd::ScreenRectOf(&stageWnd);
    std::printf("spot %s %d %d\n", name.c_str(), area.left + x, area.top + y);
  };
  for (int k = 0; k < HAND_SLOTS && g_playerHand[k] != 0; ++k) {
    const std::string name = "hand" + std::to_string(k);
    spot(name, g_playerSlot[k]);
    std::printf("pips %s %d %d\n", name.c_str(), g_pipLow[g_playerHand[k]],
                g_pipHigh[g_playerHand[k]]);
  }
  spot("down", C3dTriple(0.0, 0.0, TABLE_Z));
  // The click targets of the arms that are open, for a test that plays on.
  for (int arm = 1; arm <= ARM_COUNT; ++arm) {
    if (g_openEnd[arm - 1] != END_CLOSED) spot("end" + std::to_string(arm), g_armEnd[arm - 1]);
  }
  std::printf("ends %d %d %d %d\n", g_openEnd[0], g_openEnd[1], g_openEnd[2], g_openEnd[3]);
  std::fflush(stdout);
}

void ReportNotMinimized() {
  std::printf("not minimized\n");
  std::fflush(stdout);
}
