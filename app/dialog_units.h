#pragma once
// Dialog units: dialogs are laid out in units of the dialog font, a quarter of its average
// character width across and an eighth of its height down, so that a layout keeps its
// proportions at any font size and screen scale.
#include <QFont>
#include <QRect>

class DialogUnits {
 public:
  // The base units of the font: the average width of the 52 letters, rounded, and the height.
  explicit DialogUnits(const QFont& font);

  int X(int units) const;
  int Y(int units) const;
  QRect Rect(int x, int y, int width, int height) const;
  // A rectangle given in fixed pixels for the classic 8-point dialog font (base units 6 by
  // 13), moved and sized to stay at the same place in the dialog at this font.
  QRect FromClassicPixels(const QRect& pixels) const;

  int baseX = 0, baseY = 0;
};
