#include "app/table_relayout.h"

#include <QEvent>
#include <QGuiApplication>
#include <QTimer>

#include "display/stage_wnd.h"

TableRelayout::TableRelayout(CStageWnd& shown, std::function<bool()> draw)
    : stage(shown), relayout(std::move(draw)) {
  stage.installEventFilter(this);
  QObject::connect(qApp, &QGuiApplication::applicationStateChanged, this,
                   [this](Qt::ApplicationState state) {
                     if (state == Qt::ApplicationActive) Queue();
                   });
}

bool TableRelayout::eventFilter(QObject* watched, QEvent* event) {
  // The 3D window handles the resize after this filter; the picture follows from the queue.
  if (watched == &stage && event->type() == QEvent::Resize) Queue();
  return false;
}

void TableRelayout::Queue() {
  if (queued) return;
  queued = true;
  QTimer::singleShot(0, this, [this] { Relayout(); });
}

void TableRelayout::Relayout() {
  queued = false;
  if (!stage.DisplayUp() || (stage.Width() == drawnWidth && stage.Height() == drawnHeight)) return;
  if (!relayout()) return;
  drawnWidth = stage.Width();
  drawnHeight = stage.Height();
}
