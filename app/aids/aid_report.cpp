/*
 * Writes one line per control or pane on standard output while PIVRA_REPORT is in the environment,
 * and does nothing otherwise. A null widget is skipped as well, so callers can pass the result of
 * a lookup directly.
 */
#include "app/aids/aid_report.h"

#include <QWidget>

#include <cstdio>
#include <cstdlib>

#include "platform/dd/present.h"

namespace {
bool Reporting() {
  return std::getenv("PIVRA_REPORT") != nullptr;
}
}  // namespace

void ReportControl(const QString& name, const QWidget* control, QPoint at) {
  if (!Reporting() || control == nullptr) return;
  const QPoint centre = control->mapTo(control->window(), at);
  const double ratio = control->devicePixelRatioF();
  // Qt's logical coordinates are scaled to device pixels and truncated: x 101 at ratio 1.5 gives
  // 151.
  std::printf("control %s %d %d\n", name.toLatin1().constData(),
              static_cast<int>(centre.x() * ratio), static_cast<int>(centre.y() * ratio));
  // Output to a pipe is buffered, so without the flush a waiting reader would not see the line
  // yet.
  std::fflush(stdout);
}

void ReportPane(int index, const QWidget* pane, const QString& text) {
  if (!Reporting() || pane == nullptr) return;
  const dd::RECT area = dd::ScreenRectOf(pane);
  std::printf("pane %d %d %d %d %d %s\n", index, area.left, area.top, area.right, area.bottom,
              text.toUtf8().constData());
  std::fflush(stdout);
}
