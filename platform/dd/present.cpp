#include "platform/dd/present.h"

#include <QEvent>
#include <QPainter>
#include <optional>

#include "platform/core/clock.h"

namespace dd {
namespace {

// Lives as a child of the widget it keeps the picture for, and paints it before the widget's
// own paint handler runs.
class KeptPicture : public QObject {
 public:
  explicit KeptPicture(QWidget* widget) : QObject(widget) { widget->installEventFilter(this); }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && watched == parent() && !picture.isNull()) {
      QPainter painter(static_cast<QWidget*>(watched));
      painter.drawImage(QPointF(0, 0), picture);
    }
    return false;
  }

  QImage picture;
};

KeptPicture* FindKept(const QWidget* widget) {
  for (QObject* child : widget->children())
    if (auto* kept = dynamic_cast<KeptPicture*>(child)) return kept;
  return nullptr;
}

// The display frame is the screen's, shared by every widget.
std::optional<std::uint32_t> lastPresent;

void WaitForDisplayFrame() {
  if (lastPresent) {
    for (;;) {
      std::uint32_t elapsed = core::GetTickCount() - *lastPresent;
      if (elapsed >= PRESENT_INTERVAL_MS) break;
      core::PauseBetweenFrames(PRESENT_INTERVAL_MS - elapsed);
    }
  }
  lastPresent = core::GetTickCount();
}

}  // namespace

RECT ScreenRectOf(const QWidget* widget) {
  const qreal ratio = widget->devicePixelRatioF();
  const QPoint origin = widget->mapToGlobal(QPoint(0, 0));
  const auto left = static_cast<std::int32_t>(qRound(origin.x() * ratio));
  const auto top = static_cast<std::int32_t>(qRound(origin.y() * ratio));
  const QSize size = widget->size() * ratio;
  return {left, top, left + size.width(), top + size.height()};
}

QImage PresentedPicture(const QWidget* widget) {
  KeptPicture* kept = widget ? FindKept(widget) : nullptr;
  return kept ? kept->picture : QImage();
}

HRESULT PresentPicture(QWidget* widget, const RECT& screenDest, const QImage& picture) {
  if (!widget) return DDERR_NOHWND;
  if (picture.isNull()) return DDERR_OUTOFMEMORY;
  KeptPicture* kept = FindKept(widget);
  if (!kept) kept = new KeptPicture(widget);

  const RECT area = ScreenRectOf(widget);
  const QSize size(area.right - area.left, area.bottom - area.top);
  if (kept->picture.size() != size) {
    // A resized widget keeps what it showed at its top-left, as a window's pixels do.
    QImage resized(size, QImage::Format_RGB32);
    if (resized.isNull() && !size.isEmpty()) return DDERR_OUTOFMEMORY;
    resized.fill(Qt::black);
    if (!kept->picture.isNull()) {
      kept->picture.setDevicePixelRatio(1.0);
      QPainter(&resized).drawImage(0, 0, kept->picture);
    }
    kept->picture = resized;
  }
  WaitForDisplayFrame();
  const QPoint at(screenDest.left - area.left, screenDest.top - area.top);
  const QRect shown = QRect(at, picture.size()).intersected(QRect(QPoint(0, 0), size));
  const qreal ratio = widget->devicePixelRatioF();
  if (!shown.isEmpty()) {
    // Pixel for pixel: the picture's device pixel ratio must not scale the copy.
    kept->picture.setDevicePixelRatio(1.0);
    QPainter painter(&kept->picture);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(shown.topLeft(), picture, shown.translated(-at));
  }
  kept->picture.setDevicePixelRatio(ratio);
  // Repaint the changed part now, in the widget's logical coordinates.
  widget->repaint(
      QRectF(shown.x() / ratio, shown.y() / ratio, shown.width() / ratio, shown.height() / ratio)
          .toAlignedRect());
  return S_OK;
}

}  // namespace dd
