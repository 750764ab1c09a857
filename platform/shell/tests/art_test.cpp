/*
 * Checks the icon and toolbar pictures, and the code that serves them, by loading them through Qt
 * and looking at sizes, formats and pixels. The strip file of each scale is the reference: a face
 * from ToolbarFace must equal its cut of that strip, and the face drawing must reproduce the strip
 * at scale 1. Pictures are brought to one 32-bit format before such a comparison, because QImage
 * counts pictures of different formats as unequal.
 */
#include "platform/shell/art.h"

#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <QtGui/QPixmap>
#include <set>

#include "platform/shell/face_art.h"
#include "resources/resource_paths.h"

namespace {

TEST(Art, IconFilesHaveTheirSizes) {
  // Goes by the same index as ICON_128_FILES, so the order of both lists must agree.
  const int sizes[] = {16, 32, 48, 256};
  for (int i = 0; i < 4; ++i) {
    QImage image(res::ICON_128_FILES[i]);
    ASSERT_FALSE(image.isNull()) << res::ICON_128_FILES[i];
    EXPECT_EQ(image.size(), QSize(sizes[i], sizes[i])) << res::ICON_128_FILES[i];
  }
}

// Green body, white pips, transparent corners, at every size.
TEST(Art, TheIconIsAGreenDominoWithWhitePips) {
  QIcon icon = shell::AppIcon();
  for (int size : {16, 32, 48, 256}) {
    QImage image =
        icon.pixmap(QSize(size, size), 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(image.size(), QSize(size, size));
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << size;
    int green = 0, white = 0;
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        QColor c = image.pixelColor(x, y);
        // Only fully opaque pixels count, so softened edges add to neither tally.
        if (c.alpha() < 255) continue;
        green += c.green() > 100 && c.red() < 100 && c.blue() < 100;
        white += c.red() > 240 && c.green() > 240 && c.blue() > 240;
      }
    }
    // The bounds grow with the area: at size 16 there must be more than 42 green pixels and more
    // than 4 white ones.
    EXPECT_GT(green, size * size / 6) << size;
    EXPECT_GT(white, size * size / 64) << size;
  }
}

TEST(Art, ToolbarStripsAreEightFacesIn16Colours) {
  for (int scale = 1; scale <= 3; ++scale) {
    QImage strip(res::ToolbarStrip(scale));
    ASSERT_FALSE(strip.isNull()) << scale;
    EXPECT_EQ(strip.size(), QSize(8 * 24 * scale, 10 * scale));
    EXPECT_EQ(strip.format(), QImage::Format_Indexed8);
    // An indexed picture may hold up to 256 colours, so the limit of 16 needs its own check.
    EXPECT_LE(strip.colorCount(), 16);
  }
}

// Each face comes out of the icon at the screen's own pixels: taken from the strip of that
// scale, not scaled from another.
TEST(Art, ToolbarFacesAreCrispAtEachScale) {
  for (int scale = 1; scale <= 3; ++scale) {
    QImage strip = QImage(res::ToolbarStrip(scale)).convertToFormat(QImage::Format_ARGB32);
    std::set<QByteArray> faces;
    for (int i = 0; i < 8; ++i) {
      // The size is in logical pixels and the scale multiplies it: 24 by 10 at scale 2 must give
      // 48 by 20.
      QPixmap pixmap = shell::ToolbarFace(i).pixmap(QSize(24, 10), scale);
      ASSERT_EQ(pixmap.size(), QSize(24 * scale, 10 * scale)) << i << " at " << scale;
      QImage face = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
      // Faces lie side by side in the strip: face 3 at scale 2 starts at x = 3 * 24 * 2 = 144.
      QImage expected = strip.copy(i * 24 * scale, 0, 24 * scale, 10 * scale);
      EXPECT_EQ(face, expected) << i << " at " << scale;
      // A blank face would still match a blank cell of the strip; counting the visible pixels
      // catches that.
      int ink = 0;
      for (int y = 0; y < face.height(); ++y)
        for (int x = 0; x < face.width(); ++x) ink += qAlpha(face.pixel(x, y)) > 128;
      EXPECT_GT(ink, 12 * scale * scale) << i << " at " << scale;
      // Lines of 32-bit pixels have no padding, so equal pictures give equal bytes and the set
      // drops repeats.
      faces.insert(QByteArray(reinterpret_cast<const char*>(face.constBits()), face.sizeInBytes()));
    }
    EXPECT_EQ(faces.size(), 8u) << scale;
  }
  // An index just past either end gives an empty icon.
  EXPECT_TRUE(shell::ToolbarFace(8).isNull());
  EXPECT_TRUE(shell::ToolbarFace(-1).isNull());
}

// The committed faces are what the face drawing makes of the English words: a translated face
// is drawn by the same hand.
TEST(Art, TheCommittedPixelFacesAreTheEnglishWordsDrawn) {
  const QImage strip = QImage(res::ToolbarStrip(1)).convertToFormat(QImage::Format_ARGB32);
  for (int i = 0; i < 8; ++i) {
    const QImage drawn = shell::DrawFace(QString::fromLatin1(shell::FACE_WORDS[i]), 1);
    EXPECT_EQ(drawn.convertToFormat(QImage::Format_ARGB32), strip.copy(i * 24, 0, 24, 10))
        << shell::FACE_WORDS[i];
  }
}

int Ink(const QImage& image) {
  const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
  int ink = 0;
  for (int y = 0; y < argb.height(); ++y)
    for (int x = 0; x < argb.width(); ++x) ink += qAlpha(argb.pixel(x, y)) > 128;
  return ink;
}

// A translated word takes the face's place at every scale, in its size; the English word, an
// empty one, or one that does not fit leave the committed face.
TEST(Art, ATranslatedFaceShowsItsWordAndAnUnfitOneKeepsTheEnglish) {
  struct Case {
    int face;
    const char* word;
    bool drawn;
  };
  const Case cases[] = {
      {7, "Robar", true}, {3, "Pr\u00e9f.", true}, {0, "New", false},
      {0, "", false},     {2, "Guardar", false},   {6, "Sal\u0131r", false},
  };
  for (const Case& c : cases) {
    const QString word = QString::fromUtf8(c.word);
    // "New" is the exception: it fits, yet face 0 already shows it, so the picture is expected to
    // stay the same.
    EXPECT_EQ(shell::WordFitsFace(word), c.drawn || word == QLatin1String("New")) << c.word;
    for (int scale = 1; scale <= 3; ++scale) {
      const QImage english = shell::ToolbarFace(c.face).pixmap(QSize(24, 10), scale).toImage();
      const QImage face = shell::ToolbarFace(c.face, word).pixmap(QSize(24, 10), scale).toImage();
      ASSERT_EQ(face.size(), QSize(24 * scale, 10 * scale)) << c.word << " at " << scale;
      EXPECT_EQ(face != english, c.drawn) << c.word << " at " << scale;
      EXPECT_GT(Ink(face), 12 * scale * scale) << c.word << " at " << scale;
    }
  }
}

}  // namespace
