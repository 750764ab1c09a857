#include "platform/dd/painted_copy.h"

#include <QPaintEngine>
#include <QRegion>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>
#include <thread>
#include <vector>

#include "platform/core/job_pool.h"

namespace dd {
namespace {

// Below this a copy stays on the calling thread: waking the workers costs more.
constexpr qsizetype MIN_SHARED_BYTES = qsizetype{1} << 20;
// A copy is bound by memory: a few threads reach what the machine can move.
constexpr int COPY_THREADS = 4;
constexpr int ROWS_PER_JOB = 32;

core::JobPool& CopyPool() {
  static core::JobPool pool;
  static const bool sized = pool.Resize(
      std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, COPY_THREADS));
  static_cast<void>(sized);  // with fewer threads the copy only takes longer
  return pool;
}

}  // namespace

bool CopyRowsInto(QPainter& painter, QPoint at, const QImage& image) {
  // An opaque image drawn over or in place of what lies there is a copy.
  const QPainter::CompositionMode mode = painter.compositionMode();
  if (image.format() != QImage::Format_RGB32 || painter.hasClipping() ||
      (mode != QPainter::CompositionMode_SourceOver && mode != QPainter::CompositionMode_Source) ||
      painter.opacity() != 1.0)
    return false;
  QPaintEngine* engine = painter.paintEngine();
  QPaintDevice* device = engine != nullptr ? engine->paintDevice() : nullptr;
  if (device == nullptr || device->devType() != QInternal::Image) return false;
  auto* target = static_cast<QImage*>(device);
  // Written through its bits: only while nothing else shares them, or bits() would detach the
  // image from the memory the painter paints on.
  if (target->format() != QImage::Format_RGB32 || !target->isDetached()) return false;
  // The painter's origin in the device (a widget's place in its window's backing store), with
  // no scaling left once the image's ratio is taken out.
  const QTransform& transform = painter.deviceTransform();
  const qreal ratio = image.devicePixelRatio();
  if (transform.type() > QTransform::TxScale || std::abs(transform.m11() - ratio) > 1e-9 ||
      std::abs(transform.m22() - ratio) > 1e-9)
    return false;
  const QPointF origin = transform.map(QPointF(at) / ratio);
  const QPoint place(static_cast<int>(std::lround(origin.x())),
                     static_cast<int>(std::lround(origin.y())));
  if (std::abs(origin.x() - place.x()) > 1e-6 || std::abs(origin.y() - place.y()) > 1e-6)
    return false;
  // What the painter may paint: the device's system clip (a paint event's region), or all of it.
  const QRect drawn = QRect(place, image.size()).intersected(target->rect());
  const QRegion system = engine->systemClip();
  const QRegion region = system.isEmpty() ? QRegion(drawn) : system.intersected(drawn);
  qsizetype bytes = 0;
  for (const QRect& part : region) bytes += qsizetype{part.width()} * part.height() * 4;
  if (bytes < MIN_SHARED_BYTES) return false;

  struct Job {
    QRect part;
    int firstRow;
  };
  std::vector<Job> jobs;
  try {
    for (const QRect& part : region)
      for (int row = part.top(); row <= part.bottom(); row += ROWS_PER_JOB)
        jobs.push_back({part, row});
  } catch (const std::bad_alloc&) {
    return false;  // Qt draws it, with what memory it has
  }
  uchar* const out = target->bits();
  const qsizetype outStride = target->bytesPerLine();
  const uchar* const in = image.constBits();
  const qsizetype inStride = image.bytesPerLine();
  CopyPool().RunLast(static_cast<int>(jobs.size()), [&](int i) {
    const Job& job = jobs[static_cast<std::size_t>(i)];
    const int last = std::min(job.part.bottom(), job.firstRow + ROWS_PER_JOB - 1);
    const auto rowBytes = static_cast<std::size_t>(job.part.width()) * 4;
    for (int y = job.firstRow; y <= last; ++y)
      std::memcpy(out + y * outStride + qsizetype{job.part.left()} * 4,
                  in + (y - place.y()) * inStride + qsizetype{job.part.left() - place.x()} * 4,
                  rowBytes);
  });
  return true;
}

}  // namespace dd
