#pragma once
// Presenting into a widget: what a blit onto the primary surface does on this platform.
//
// The widget keeps the last presented picture (in device pixels, as a compositing desktop keeps
// a window's pixels) and shows it whenever it is painted; a widget that paints itself paints
// over it. A present repaints the widget at once, so the picture is on screen when the blit
// returns, and waits first until a display frame has passed since the previous present, as a
// present on vertical sync would.
#include <QImage>
#include <QWidget>
#include <cstdint>

#include "platform/dd/types.h"

namespace dd {

// At most one present per display frame (about 60 a second).
constexpr std::uint32_t PRESENT_INTERVAL_MS = 17;

// The widget's area on the primary surface: its screen position and size in device pixels.
RECT ScreenRectOf(const QWidget* widget);

// The picture the widget keeps: widget-sized in device pixels, black where nothing has been
// presented yet. A null image before the first present.
QImage PresentedPicture(const QWidget* widget);

// Puts `picture` at `screenDest` (its size) into the widget's kept picture, clipped to the
// widget, after pacing, and repaints the widget.
HRESULT PresentPicture(QWidget* widget, const RECT& screenDest, const QImage& picture);

}  // namespace dd
