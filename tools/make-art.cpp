// Draws the game's icon 128 and the toolbar faces (bitmap 128) into resources/.
//
//   cmake --build build --target pivra_make_art
//   QT_QPA_PLATFORM=offscreen build/resources/pivra_make_art resources
//
// The outputs are committed; run this again only to change the art.
//
// Icon 128: a green domino with white pips on a transparent square. The 16x16 picture is drawn
// pixel by pixel (a double two: it has room for no more pips); 32, 48 and 256 are drawn as
// shapes (a double six, the domino of the start display). The desktop's icon theme also wants
// 22 and 24, drawn on whole pixels like the 16 (a double two), and 64 and 128, drawn as shapes
// like the 256; those four are installed only, not compiled in.
//
// Toolbar faces: eight text labels, New Open Save Pref Help About Exit Draw, each 24x10 pixels,
// in one strip, in 16 colours (indexed, index 0 transparent, the rest black at rising
// coverage). The 1x size uses a hand-made pixel font so that every stroke is one whole
// pixel; the 2x and 3x strips for high-DPI screens are set in DejaVu Sans Bold.
#include <QtCore/QDir>
#include <QtGui/QFont>
#include <QtGui/QFontMetricsF>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int FACE_WIDTH = 24;
constexpr int FACE_HEIGHT = 10;
const std::array<const char*, 8> LABELS = {"New",  "Open",  "Save", "Pref",
                                           "Help", "About", "Exit", "Draw"};

const QColor BODY(30, 140, 60);
const QColor BODY_LIGHT(70, 180, 95);
const QColor EDGE(10, 75, 30);
const QColor PIP(255, 255, 255);
const QColor BAR(225, 240, 225);

// Nine rows: seven above the baseline (cap height), two below it for the tail of 'p'.
struct Glyph {
  char letter;
  std::array<const char*, 9> rows;
};

const Glyph FONT[] = {
    {'N', {"X...X", "XX..X", "X.X.X", "X.X.X", "X..XX", "X...X", "X...X", "", ""}},
    {'O', {".XX.", "X..X", "X..X", "X..X", "X..X", "X..X", ".XX.", "", ""}},
    {'S', {".XXX", "X...", "X...", ".XX.", "...X", "...X", "XXX.", "", ""}},
    {'P', {"XXX.", "X..X", "X..X", "XXX.", "X...", "X...", "X...", "", ""}},
    {'H', {"X..X", "X..X", "X..X", "XXXX", "X..X", "X..X", "X..X", "", ""}},
    {'A', {".XX.", "X..X", "X..X", "XXXX", "X..X", "X..X", "X..X", "", ""}},
    {'E', {"XXXX", "X...", "X...", "XXX.", "X...", "X...", "XXXX", "", ""}},
    {'D', {"XXX.", "X..X", "X..X", "X..X", "X..X", "X..X", "XXX.", "", ""}},
    {'e', {"....", "....", ".XX.", "X..X", "XXXX", "X...", ".XXX", "", ""}},
    {'w', {".....", ".....", "X...X", "X...X", "X.X.X", "X.X.X", ".X.X.", "", ""}},
    {'p', {"....", "....", "XXX.", "X..X", "X..X", "X..X", "XXX.", "X...", "X..."}},
    {'n', {"....", "....", "XXX.", "X..X", "X..X", "X..X", "X..X", "", ""}},
    {'a', {"....", "....", ".XX.", "...X", ".XXX", "X..X", ".XXX", "", ""}},
    {'v', {".....", ".....", "X...X", "X...X", ".X.X.", ".X.X.", "..X..", "", ""}},
    {'r', {"...", "...", "X.X", "XX.", "X..", "X..", "X..", "", ""}},
    {'f', {".XX", "X..", "XXX", "X..", "X..", "X..", "X..", "", ""}},
    {'l', {"X", "X", "X", "X", "X", "X", "X", "", ""}},
    {'b', {"X...", "X...", "XXX.", "X..X", "X..X", "X..X", "XXX.", "", ""}},
    {'o', {"....", "....", ".XX.", "X..X", "X..X", "X..X", ".XX.", "", ""}},
    {'u', {"....", "....", "X..X", "X..X", "X..X", "X..X", ".XXX", "", ""}},
    {'t', {".X.", ".X.", "XXX", ".X.", ".X.", ".X.", "..X", "", ""}},
    {'x', {"....", "....", "X..X", "X..X", ".XX.", "X..X", "X..X", "", ""}},
    {'i', {"X", ".", "X", "X", "X", "X", "X", "", ""}},
};

const Glyph& GlyphOf(char letter) {
  for (const Glyph& g : FONT) {
    if (g.letter == letter) return g;
  }
  std::fprintf(stderr, "make-art: no glyph for '%c'\n", letter);
  std::exit(1);
}

int GlyphWidth(const Glyph& g) {
  return static_cast<int>(std::string(g.rows[0]).size());
}

// The 1x face: the label in the pixel font, centred, its capitals on rows 1 to 7.
void DrawPixelLabel(QImage& strip, int face, const char* label) {
  int width = -1;
  for (const char* c = label; *c; ++c) width += GlyphWidth(GlyphOf(*c)) + 1;
  int x = face * FACE_WIDTH + (FACE_WIDTH - width) / 2;
  for (const char* c = label; *c; ++c) {
    const Glyph& g = GlyphOf(*c);
    for (int row = 0; row < 9; ++row) {
      std::string bits = g.rows[static_cast<std::size_t>(row)];
      for (std::size_t col = 0; col < bits.size(); ++col) {
        if (bits[col] == 'X') strip.setPixel(x + static_cast<int>(col), 1 + row, 15);
      }
    }
    x += GlyphWidth(g) + 1;
  }
}

// Sixteen colours: transparent, then black at fifteen rising coverages.
QList<QRgb> FacePalette() {
  QList<QRgb> palette;
  for (int i = 0; i < 16; ++i) palette.push_back(qRgba(0, 0, 0, i * 17));
  return palette;
}

QImage PixelStrip() {
  QImage strip(FACE_WIDTH * 8, FACE_HEIGHT, QImage::Format_Indexed8);
  strip.setColorTable(FacePalette());
  strip.fill(0);
  for (int i = 0; i < 8; ++i) DrawPixelLabel(strip, i, LABELS[static_cast<std::size_t>(i)]);
  return strip;
}

// A larger strip: the labels set in a real font, as large as the longest label allows, then
// brought down to the sixteen coverages.
QImage FontStrip(int scale) {
  const int w = FACE_WIDTH * scale;
  const int h = FACE_HEIGHT * scale;
  QFont font("DejaVu Sans");
  font.setBold(true);
  font.setHintingPreference(QFont::PreferFullHinting);
  for (int px = h; px > 4; --px) {
    font.setPixelSize(px);
    QFontMetricsF metrics(font);
    bool fits = metrics.ascent() + metrics.descent() <= h + scale;
    for (const char* label : LABELS) fits = fits && metrics.horizontalAdvance(label) <= w - scale;
    if (fits) break;
  }
  QImage coverage(w * 8, h, QImage::Format_ARGB32_Premultiplied);
  coverage.fill(Qt::transparent);
  {
    QPainter p(&coverage);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(font);
    p.setPen(Qt::black);
    for (int i = 0; i < 8; ++i) {
      p.drawText(QRect(i * w, 0, w, h), Qt::AlignCenter, LABELS[static_cast<std::size_t>(i)]);
    }
  }
  QImage strip(coverage.size(), QImage::Format_Indexed8);
  strip.setColorTable(FacePalette());
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < strip.width(); ++x) {
      int alpha = qAlpha(coverage.pixel(x, y));
      strip.setPixel(x, y, static_cast<uint>((alpha + 8) / 17));
    }
  }
  return strip;
}

// The 16x16 icon, drawn pixel by pixel: a double two.
QImage SmallIcon() {
  static const char* rows[16] = {
      "...DDDDDDDDDD...", "...DGGGGGGGGD...", "...DGWWGGGGGD...", "...DGWWGGGGGD...",
      "...DGGGGGWWGD...", "...DGGGGGWWGD...", "...DGGGGGGGGD...", "...DLLLLLLLLD...",
      "...DGGGGGGGGD...", "...DGWWGGGGGD...", "...DGWWGGGGGD...", "...DGGGGGWWGD...",
      "...DGGGGGWWGD...", "...DGGGGGGGGD...", "...DDDDDDDDDD...", "................",
  };
  QImage image(16, 16, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) {
      switch (rows[y][x]) {
        case 'D':
          image.setPixelColor(x, y, EDGE);
          break;
        case 'G':
          image.setPixelColor(x, y, BODY);
          break;
        case 'W':
          image.setPixelColor(x, y, PIP);
          break;
        case 'L':
          image.setPixelColor(x, y, BAR);
          break;
        default:
          break;
      }
    }
  }
  return image;
}

// The 22 and 24 icons, also on whole pixels, since shapes that small blur: the double two of
// the 16, each half a square of `inner` pixels inside a one-pixel edge, with square pips of
// `pip` pixels one pixel in from opposite corners.
QImage PixelIcon(int size, int inner, int pip) {
  QImage image(size, size, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  const int left = (size - inner - 2) / 2;
  const int height = 2 * inner + 3;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < inner + 2; ++x) {
      const bool edge = x == 0 || x == inner + 1 || y == 0 || y == height - 1;
      image.setPixelColor(left + x, y, edge ? EDGE : y == inner + 1 ? BAR : BODY);
    }
  }
  // Each half's pips: its top-left and bottom-right corners, one pixel in.
  const int nearPip = 1;
  const int farPip = inner - 1 - pip;
  for (int top : {1, inner + 2}) {
    for (int i = 0; i < pip; ++i) {
      for (int j = 0; j < pip; ++j) {
        image.setPixelColor(left + 1 + nearPip + j, top + nearPip + i, PIP);
        image.setPixelColor(left + 1 + farPip + j, top + farPip + i, PIP);
      }
    }
  }
  return image;
}

// The larger icons: a double six standing upright, lit from the top left.
QImage LargeIcon(int size) {
  const double s = size;
  QImage image(size, size, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const double edge = std::max(1.0, s / 32.0);
  const QRectF body(s * 0.25 + edge / 2, edge / 2, s * 0.5 - edge, s - edge);
  QLinearGradient shade(body.topLeft(), body.bottomRight());
  shade.setColorAt(0, BODY_LIGHT);
  shade.setColorAt(0.6, BODY);
  p.setPen(QPen(EDGE, edge));
  p.setBrush(shade);
  p.drawRoundedRect(body, s * 0.06, s * 0.06);

  const double barHeight = std::max(1.0, s / 40.0);
  p.setPen(Qt::NoPen);
  p.setBrush(BAR);
  p.drawRect(
      QRectF(body.left() + s * 0.06, s / 2 - barHeight / 2, body.width() - s * 0.12, barHeight));

  p.setBrush(PIP);
  const double radius = s * 0.045;
  for (int half = 0; half < 2; ++half) {
    const double top = half == 0 ? body.top() : s / 2;
    const double height = s / 2 - body.top();
    for (double fx : {0.28, 0.72}) {
      for (double fy : {0.22, 0.5, 0.78}) {
        p.drawEllipse(QPointF(body.left() + body.width() * fx, top + height * fy), radius, radius);
      }
    }
  }
  return image;
}

bool Save(const QImage& image, const QString& path) {
  if (image.save(path, "PNG")) {
    std::printf("wrote %s (%dx%d)\n", qPrintable(path), image.width(), image.height());
    return true;
  }
  std::fprintf(stderr, "make-art: cannot write %s\n", qPrintable(path));
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: pivra_make_art RESOURCES_FOLDER\n");
    return 2;
  }
  const QString out = QString::fromLocal8Bit(argv[1]);
  QDir().mkpath(out + "/icons");
  QDir().mkpath(out + "/toolbar");
  bool ok = Save(SmallIcon(), out + "/icons/icon-128-16.png");
  ok = Save(PixelIcon(22, 9, 2), out + "/icons/icon-128-22.png") && ok;
  ok = Save(PixelIcon(24, 10, 3), out + "/icons/icon-128-24.png") && ok;
  for (int size : {32, 48, 64, 128, 256}) {
    ok = Save(LargeIcon(size), out + QString("/icons/icon-128-%1.png").arg(size)) && ok;
  }
  ok = Save(PixelStrip(), out + "/toolbar/toolbar-128.png") && ok;
  ok = Save(FontStrip(2), out + "/toolbar/toolbar-128@2x.png") && ok;
  ok = Save(FontStrip(3), out + "/toolbar/toolbar-128@3x.png") && ok;
  return ok ? 0 : 1;
}
