#include "app/table_relayout.h"

#include <QEvent>
#include <QGuiApplication>
#include <QTimer>

#include "display/stage_wnd.h"

TableRelayout::TableRelayout(QWidget& window, CStageWnd& shown, std::function<bool()> draw)
    : stage(shown), relayout(std::move(draw)) {
  stage.installEventFilter(this);
  // The window's place on the screen is where the picture goes and where clicks land.
  window.installEventFilter(this);
  QObject::connect(qApp, &QGuiApplication::applicationStateChanged, this,
                   [this](Qt::ApplicationState state) {
                     if (state == Qt::ApplicationActive) Queue();
                   });
}

bool TableRelayout::eventFilter(QObject* watched, QEvent* event) {
  // The 3D window handles the resize after this filter; the picture follows from the queue.
  if (watched == &stage && event->type() == QEvent::Resize) Queue();
  if (watched != &stage && event->type() == QEvent::Move && stage.isVisible()) {
    moved = true;
    Queue();
  }
  return false;
}

void TableRelayout::Queue() {
  if (queued) return;
  queued = true;
  QTimer::singleShot(0, this, [this] { Relayout(); });
}

void TableRelayout::Relayout() {
  queued = false;
  const bool sized = stage.Width() != drawnWidth || stage.Height() != drawnHeight;
  if (!stage.DisplayUp() || (!sized && !moved)) return;
  if (!relayout()) return;
  moved = false;
  drawnWidth = stage.Width();
  drawnHeight = stage.Height();
}
