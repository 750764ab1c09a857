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
// in one strip, drawn as platform/shell/face_art.h says (a pixel font at 1x, DejaVu Sans Bold
// at 2x and 3x, 16 colours); translated faces are drawn the same way at run time.
#include <QtCore/QDir>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

#include <algorithm>
#include <cstdio>

#include "platform/shell/face_art.h"

namespace {

const QColor BODY(30, 140, 60);
const QColor BODY_LIGHT(70, 180, 95);
const QColor EDGE(10, 75, 30);
const QColor PIP(255, 255, 255);
const QColor BAR(225, 240, 225);

// The eight English faces side by side at one scale.
QImage FaceStrip(int scale) {
  const int w = shell::FACE_WIDTH * scale;
  QImage strip(w * 8, shell::FACE_HEIGHT * scale, QImage::Format_Indexed8);
  for (int i = 0; i < 8; ++i) {
    const QImage face = shell::DrawFace(QString::fromLatin1(shell::FACE_WORDS[i]), scale);
    if (i == 0) {
      strip.setColorTable(face.colorTable());
      strip.fill(0);
    }
    for (int y = 0; y < face.height(); ++y) {
      for (int x = 0; x < w; ++x) strip.setPixel(i * w + x, y, face.pixelIndex(x, y));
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
  ok = Save(FaceStrip(1), out + "/toolbar/toolbar-128.png") && ok;
  ok = Save(FaceStrip(2), out + "/toolbar/toolbar-128@2x.png") && ok;
  ok = Save(FaceStrip(3), out + "/toolbar/toolbar-128@3x.png") && ok;
  return ok ? 0 : 1;
}
