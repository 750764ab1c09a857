#pragma once
// A large picture drawn unscaled into the image a painter paints on (the window's backing
// store) is copied row by row on a few threads. Qt's own copy runs on one, and one thread of a
// shared machine moves 3 to 6 GB a second: the table's box at 3840x2160 is 20 MB a frame.
#include <QImage>
#include <QPainter>
#include <QPoint>

namespace dd {

// Draws `image` (its device pixel ratio the painter's) at `at`, in the painter's device pixels
// from its origin, as QPainter::drawImage would with the default composition: clipped to what
// the painter may paint. False, having drawn nothing, when that is not a plain copy of rows (the
// painter's device is not an unshared image of the same 32-bit format; the painter scales,
// rotates, blends or clips of its own) or the picture is small; then the caller draws it.
bool CopyRowsInto(QPainter& painter, QPoint at, const QImage& image);

}  // namespace dd
