/*
 * Measures the font once into two base units, then scales each coordinate and size by them,
 * rounding each on its own.
 */
#include "app/dialog_units.h"

#include <QFontMetrics>

#include <algorithm>
#include <cmath>

namespace {

constexpr int CLASSIC_BASE_X = 6;
constexpr int CLASSIC_BASE_Y = 13;

// value * numerator / denominator, rounded half away from zero, as MulDiv does.
int MulDiv(int value, int numerator, int denominator) {
  // The product is formed in double, so it cannot overflow int before the division.
  return static_cast<int>(std::lround(static_cast<double>(value) * numerator / denominator));
}

}  // namespace

DialogUnits::DialogUnits(const QFont& font) {
  const QFontMetrics metrics(font);
  const int letters = metrics.horizontalAdvance(
      QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  // letters / 26 is twice the average width, so adding 1 and halving rounds it: 338 gives 13, then
  // 7 for an average of 6.5. The minimum of 1 keeps the unit from being zero.
  baseX = std::max(1, (letters / 26 + 1) / 2);
  baseY = std::max(1, metrics.height());
}

int DialogUnits::X(int units) const {
  return MulDiv(units, baseX, 4);
}
int DialogUnits::Y(int units) const {
  return MulDiv(units, baseY, 8);
}

QRect DialogUnits::Rect(int x, int y, int width, int height) const {
  return QRect(X(x), Y(y), X(width), Y(height));
}

QRect DialogUnits::FromClassicPixels(const QRect& pixels) const {
  const auto sx = [this](int v) { return MulDiv(v, baseX, CLASSIC_BASE_X); };
  const auto sy = [this](int v) { return MulDiv(v, baseY, CLASSIC_BASE_Y); };
  return QRect(sx(pixels.x()), sy(pixels.y()), sx(pixels.width()), sy(pixels.height()));
}
