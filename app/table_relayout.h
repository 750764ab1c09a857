#pragma once
// A new size of the 3D window (the screen changed size, the player resized the window or
// switched its mode) is drawn at once for that size: the 3D window rebuilds its display for the
// size itself, and this asks for the picture, so that the table is laid out for the new size
// with the game as it is, and every domino shows where a click picks it. A move of the window
// draws it again too, at its new place.
#include <QObject>
#include <functional>

class CStageWnd;
class QWidget;

class TableRelayout : public QObject {
 public:
  // `relayout` draws the table again and says whether it drew (nothing draws while the game is
  // in the background); it runs once the resize has been handled, once for several resizes in
  // a row, and again when the game comes to the front with a size not yet drawn.
  // `window` is the top-level window that holds `stage`.
  TableRelayout(QWidget& window, CStageWnd& stage, std::function<bool()> relayout);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Queue();
  void Relayout();

  CStageWnd& stage;
  std::function<bool()> relayout;
  bool queued = false;
  bool moved = false;
  int drawnWidth = 0;
  int drawnHeight = 0;
};
