#include "platform/dd/present.h"

#include <QEvent>
#include <QPainter>
#include <QRegion>
#include <optional>

#include "platform/dd/display_frame.h"
#include "platform/dd/painted_copy.h"
#include "platform/dd/surface.h"

namespace dd {
namespace {

// What one widget shows: a part of a surface, read from its memory at every paint, or a
// picture of the widget's own (widget-sized when it was made).
class KeptPicture : public QObject {
 public:
  explicit KeptPicture(QWidget* widget);
  ~KeptPicture() override;

  bool eventFilter(QObject* watched, QEvent* event) override;

  QWidget* Widget() const { return static_cast<QWidget*>(parent()); }
  bool Empty() const { return shown == nullptr && picture.isNull(); }
  // Whether the part `from` of the surface, at `at`, is already what the paint reads there:
  // then presenting it only repaints it.
  bool ShowsAlready(const Surface& surface, const RECT& part, QPoint place,
                    const QList<QRgb>& table) const {
    return shown == &surface && part.left >= from.left && part.top >= from.top &&
           part.right <= from.right && part.bottom <= from.bottom &&
           place - QPoint(part.left, part.top) == at - QPoint(from.left, from.top) &&
           table == colors;
  }
  // What is kept drawn on black at `size`: a surface shown is copied, an older picture lies at
  // the top-left. A null image when the memory cannot be had.
  QImage Composed(QSize size);
  // Turns what is shown into a picture of the widget's own at `size` (Composed).
  bool KeepCopy(QSize size);
  // Shows the memory of `surface` (null: none) from the next paint, as its viewer.
  void View(Surface* surface);
  // Draws what is kept with the painter's origin at the widget's top-left device pixel; the
  // area covered, in device pixels, or nothing while the surface is locked.
  std::optional<QRect> DrawOn(QPainter& painter);

  Surface* shown = nullptr;
  RECT from{};         // the part of `shown`
  QPoint at;           // where that part lies in the widget
  QList<QRgb> colors;  // for palette indices
  QImage picture;
  DisplayFramePacing pacing;  // of this widget's presents
};

KeptPicture::KeptPicture(QWidget* widget) : QObject(widget) {
  widget->installEventFilter(this);
}

KeptPicture::~KeptPicture() {
  View(nullptr);
}

void KeptPicture::View(Surface* surface) {
  if (shown == surface) return;
  if (shown != nullptr) shown->RemoveViewer(this);
  shown = surface;
  if (shown != nullptr) shown->AddViewer(this);
}

// Pixel for pixel: neither the picture's nor the painter's device pixel ratio may scale it.
// The image's ratio is set to the painter's (no copy while the image is not shared).
void DrawUnscaled(QPainter& painter, QPoint at, QImage& image) {
  image.setDevicePixelRatio(painter.device()->devicePixelRatioF());
  if (CopyRowsInto(painter, at, image)) return;
  painter.drawImage(QPointF(at) / image.devicePixelRatio(), image);
}

// A rectangle of the widget's device pixels in its logical coordinates, covering them all.
QRect LogicalRect(const QWidget* widget, const QRect& device) {
  const qreal ratio = widget->devicePixelRatioF();
  return QRectF(device.x() / ratio, device.y() / ratio, device.width() / ratio,
                device.height() / ratio)
      .toAlignedRect();
}

std::optional<QRect> KeptPicture::DrawOn(QPainter& painter) {
  if (shown == nullptr) {
    if (!picture.isNull()) DrawUnscaled(painter, QPoint(0, 0), picture);
    return QRect(QPoint(0, 0), picture.size());
  }
  // The surface is held as by a lock while Qt reads it.
  if (!shown->BeginPaint()) return std::nullopt;
  QImage view = shown->BorrowImage(from);
  if (view.format() == QImage::Format_Indexed8) view.setColorTable(colors);
  DrawUnscaled(painter, at, view);
  shown->EndPaint();
  return QRect(at, view.size());
}

QImage KeptPicture::Composed(QSize size) {
  QImage copy(size, QImage::Format_RGB32);
  if (copy.isNull()) return copy;
  copy.fill(Qt::black);
  QPainter painter(&copy);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  DrawOn(painter);
  return copy;
}

bool KeptPicture::KeepCopy(QSize size) {
  if (shown == nullptr && picture.size() == size) return true;
  QImage copy = Composed(size);
  if (copy.isNull() && !size.isEmpty()) {
    // Nothing of the surface may stay behind: the widget shows black.
    View(nullptr);
    picture = QImage();
    return false;
  }
  picture = copy;
  View(nullptr);
  colors.clear();
  return true;
}

bool KeptPicture::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::Paint || watched != parent() || Empty()) return false;
  QWidget* widget = Widget();
  QPainter painter(widget);
  const std::optional<QRect> covered = DrawOn(painter);
  // While the surface is locked the window keeps what it showed last.
  if (!covered) return false;
  const QRegion rest = QRegion(widget->rect()) - QRegion(LogicalRect(widget, *covered));
  for (const QRect& part : rest) painter.fillRect(part, Qt::black);
  return false;
}

KeptPicture* FindKept(const QWidget* widget) {
  for (QObject* child : widget->children())
    if (auto* kept = dynamic_cast<KeptPicture*>(child)) return kept;
  return nullptr;
}

QSize DeviceSizeOf(const QWidget* widget) {
  const RECT area = ScreenRectOf(widget);
  return {area.right - area.left, area.bottom - area.top};
}

// Repaints the part of the widget at `at` (device pixels) now, in its logical coordinates.
void RepaintPart(QWidget* widget, QPoint at, QSize size) {
  const QRect shown = QRect(at, size).intersected(QRect(QPoint(0, 0), DeviceSizeOf(widget)));
  if (!shown.isEmpty()) widget->repaint(LogicalRect(widget, shown));
}

// Draws `image` at `at` into the widget's own picture (made widget-sized first).
HRESULT DrawIntoKept(KeptPicture& kept, QPoint at, QImage image) {
  if (!kept.KeepCopy(DeviceSizeOf(kept.Widget()))) return DDERR_OUTOFMEMORY;
  QPainter painter(&kept.picture);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  DrawUnscaled(painter, at, image);
  return S_OK;
}

KeptPicture& KeptFor(QWidget* widget) {
  KeptPicture* kept = FindKept(widget);
  return kept ? *kept : *new KeptPicture(widget);
}

QPoint PlaceIn(const QWidget* widget, const RECT& screenDest) {
  const RECT area = ScreenRectOf(widget);
  return {screenDest.left - area.left, screenDest.top - area.top};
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
  if (kept == nullptr || kept->Empty()) return QImage();
  QImage copy = kept->Composed(kept->shown ? DeviceSizeOf(widget) : kept->picture.size());
  copy.setDevicePixelRatio(widget->devicePixelRatioF());
  return copy;
}

bool HasPresented(const QWidget* widget) {
  const KeptPicture* kept = widget ? FindKept(widget) : nullptr;
  return kept != nullptr && !kept->Empty();
}

HRESULT PresentPicture(QWidget* widget, const RECT& screenDest, const QImage& picture) {
  if (!widget) return DDERR_NOHWND;
  if (picture.isNull()) return DDERR_OUTOFMEMORY;
  KeptPicture& kept = KeptFor(widget);
  kept.pacing.WaitForDisplayFrame();
  const QPoint at = PlaceIn(widget, screenDest);
  if (const HRESULT hr = DrawIntoKept(kept, at, picture); FAILED(hr)) return hr;
  RepaintPart(widget, at, picture.size());
  return S_OK;
}

HRESULT PresentSurface(QWidget* widget, const RECT& screenDest, Surface& source, const RECT& from,
                       const QList<QRgb>& colors) {
  if (!widget) return DDERR_NOHWND;
  KeptPicture& kept = KeptFor(widget);
  kept.pacing.WaitForDisplayFrame();
  const QPoint at = PlaceIn(widget, screenDest);
  const QSize size(from.right - from.left, from.bottom - from.top);
  if (at == QPoint(0, 0) && size == DeviceSizeOf(widget)) {
    // Over the whole widget: the surface itself is what the widget shows.
    kept.View(&source);
    kept.from = from;
    kept.at = at;
    kept.colors = colors;
    kept.picture = QImage();
  } else if (!kept.ShowsAlready(source, from, at, colors)) {
    QImage view = source.BorrowImage(from);
    if (view.format() == QImage::Format_Indexed8) view.setColorTable(colors);
    if (const HRESULT hr = DrawIntoKept(kept, at, std::move(view)); FAILED(hr)) return hr;
  }
  RepaintPart(widget, at, size);
  return S_OK;
}

void KeepOwnCopy(QObject* viewer) {
  if (auto* kept = dynamic_cast<KeptPicture*>(viewer)) kept->KeepCopy(DeviceSizeOf(kept->Widget()));
}

}  // namespace dd
