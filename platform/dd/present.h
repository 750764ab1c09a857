#pragma once
// Presenting into a widget: what a blit onto the primary surface does on this platform.
//
// The widget keeps the last presented picture (in device pixels, as a compositing desktop keeps
// a window's pixels) and shows it whenever it is painted; a widget that paints itself paints
// over it. A present repaints the widget at once, so the picture is on screen when the blit
// returns, and waits first until a new display frame has begun since the widget's previous
// present (platform/dd/display_frame.h), as a present on vertical sync would. Each widget is
// paced on its own: what another widget presented does not hold it back.
//
// A present of one surface over the whole widget copies nothing: the widget's paint reads the
// surface's memory in the surface's own format (Qt converts it once into the window, or not at
// all when the formats agree). Before that memory is written by a lock or a blit, or freed, the
// widget takes a copy of what it shows (Surface::BeforeWrite), so it keeps showing the presented
// picture. The renderer writes
// into its back buffer without a lock; it presents right after, so a paint in between (during
// the pacing wait) shows the picture about to be presented. A present over part of the widget
// is drawn into a picture of the widget's own. Everything here runs on the UI thread.
#include <QImage>
#include <QList>
#include <QWidget>
#include <cstdint>

#include "platform/dd/types.h"

namespace dd {

class Surface;

// The widget's area on the primary surface: its screen position and size in device pixels.
RECT ScreenRectOf(const QWidget* widget);

// A copy of the picture the widget keeps: widget-sized in device pixels, black where nothing
// has been presented yet. A null image before the first present.
QImage PresentedPicture(const QWidget* widget);
// Whether the widget has a presented picture to show (cheaper than PresentedPicture).
bool HasPresented(const QWidget* widget);

// Puts `picture` at `screenDest` (its size) into the widget's kept picture, clipped to the
// widget, after pacing, and repaints the widget.
HRESULT PresentPicture(QWidget* widget, const RECT& screenDest, const QImage& picture);

// The same for the `from` part of a colour surface; `colors` are the screen's colours for
// palette indices. The surface must stay unlocked while this runs.
HRESULT PresentSurface(QWidget* widget, const RECT& screenDest, Surface& source, const RECT& from,
                       const QList<QRgb>& colors);

// The viewer of a surface (Surface::AddViewer) turns what its widget shows into a copy of its
// own. Surfaces call this before their memory is written or freed.
void KeepOwnCopy(QObject* viewer);

}  // namespace dd
