/*
 * Draws a word as a toolbar face: from a hand-made pixel font at scale 1, from a real font at
 * larger scales. Both ways give an indexed image with the same sixteen-step palette of black
 * coverages. The pixel font also decides at every scale whether a word can be drawn at all, so a
 * word either has a face at all sizes or at none. The drawing helpers rely on that check having
 * been made first.
 */
#include "platform/shell/face_art.h"

#include <QtGui/QFont>
#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>

#include <array>

namespace shell {

// The order is that of the toolbar face indexes, by which the icon code looks up a face's English
// word.
const char* const FACE_WORDS[8] = {"New", "Open", "Save", "Pref", "Help", "About", "Exit", "Draw"};

namespace {

// Nine rows: seven above the baseline (cap height), two below it for the tails of 'p', 'g',
// 'j' and 'y'. Lowercase letters start on row 2.
struct Glyph {
  char16_t letter;
  // An 'X' is ink. The first row sets the glyph's width, so it must be written at full width even
  // where it is blank; a shorter row simply draws nothing past its end.
  std::array<const char*, 9> rows;
};

// A letter missing here makes any word that holds it unfit for a face, so a new translation may
// need new glyphs.
const Glyph FONT[] = {
    // The English words' letters.
    {u'N', {"X...X", "XX..X", "X.X.X", "X.X.X", "X..XX", "X...X", "X...X", "", ""}},
    {u'O', {".XX.", "X..X", "X..X", "X..X", "X..X", "X..X", ".XX.", "", ""}},
    {u'S', {".XXX", "X...", "X...", ".XX.", "...X", "...X", "XXX.", "", ""}},
    {u'P', {"XXX.", "X..X", "X..X", "XXX.", "X...", "X...", "X...", "", ""}},
    {u'H', {"X..X", "X..X", "X..X", "XXXX", "X..X", "X..X", "X..X", "", ""}},
    {u'A', {".XX.", "X..X", "X..X", "XXXX", "X..X", "X..X", "X..X", "", ""}},
    {u'E', {"XXXX", "X...", "X...", "XXX.", "X...", "X...", "XXXX", "", ""}},
    {u'D', {"XXX.", "X..X", "X..X", "X..X", "X..X", "X..X", "XXX.", "", ""}},
    {u'e', {"....", "....", ".XX.", "X..X", "XXXX", "X...", ".XXX", "", ""}},
    {u'w', {".....", ".....", "X...X", "X...X", "X.X.X", "X.X.X", ".X.X.", "", ""}},
    {u'p', {"....", "....", "XXX.", "X..X", "X..X", "X..X", "XXX.", "X...", "X..."}},
    {u'n', {"....", "....", "XXX.", "X..X", "X..X", "X..X", "X..X", "", ""}},
    {u'a', {"....", "....", ".XX.", "...X", ".XXX", "X..X", ".XXX", "", ""}},
    {u'v', {".....", ".....", "X...X", "X...X", ".X.X.", ".X.X.", "..X..", "", ""}},
    {u'r', {"...", "...", "X.X", "XX.", "X..", "X..", "X..", "", ""}},
    {u'f', {".XX", "X..", "XXX", "X..", "X..", "X..", "X..", "", ""}},
    {u'l', {"X", "X", "X", "X", "X", "X", "X", "", ""}},
    {u'b', {"X...", "X...", "XXX.", "X..X", "X..X", "X..X", "XXX.", "", ""}},
    {u'o', {"....", "....", ".XX.", "X..X", "X..X", "X..X", ".XX.", "", ""}},
    {u'u', {"....", "....", "X..X", "X..X", "X..X", "X..X", ".XXX", "", ""}},
    {u't', {".X.", ".X.", "XXX", ".X.", ".X.", ".X.", "..X", "", ""}},
    {u'x', {"....", "....", "X..X", "X..X", ".XX.", "X..X", "X..X", "", ""}},
    {u'i', {"X", ".", "X", "X", "X", "X", "X", "", ""}},
    // The translated words' letters, in the same hand.
    {u'G', {".XXX", "X...", "X...", "X.XX", "X..X", "X..X", ".XXX", "", ""}},
    {u'I', {"XXX", ".X.", ".X.", ".X.", ".X.", ".X.", "XXX", "", ""}},
    {u'J', {"...X", "...X", "...X", "...X", "...X", "X..X", ".XX.", "", ""}},
    {u'K', {"X..X", "X..X", "X.X.", "XX..", "X.X.", "X..X", "X..X", "", ""}},
    {u'L', {"X...", "X...", "X...", "X...", "X...", "X...", "XXXX", "", ""}},
    {u'R', {"XXX.", "X..X", "X..X", "XXX.", "X.X.", "X..X", "X..X", "", ""}},
    {u'T', {"XXX", ".X.", ".X.", ".X.", ".X.", ".X.", ".X.", "", ""}},
    {u'c', {"....", "....", ".XXX", "X...", "X...", "X...", ".XXX", "", ""}},
    {u'd', {"...X", "...X", ".XXX", "X..X", "X..X", "X..X", ".XXX", "", ""}},
    {u'g', {"....", "....", ".XXX", "X..X", "X..X", "X..X", ".XXX", "...X", "XXX."}},
    {u'h', {"X...", "X...", "XXX.", "X..X", "X..X", "X..X", "X..X", "", ""}},
    {u'j', {".X", "..", ".X", ".X", ".X", ".X", ".X", ".X", "X."}},
    {u'k', {"X...", "X...", "X..X", "X.X.", "XX..", "X.X.", "X..X", "", ""}},
    {u'm', {".....", ".....", "XXXX.", "X.X.X", "X.X.X", "X.X.X", "X.X.X", "", ""}},
    {u's', {"....", "....", ".XXX", "X...", ".XX.", "...X", "XXX.", "", ""}},
    {u'y', {"....", "....", "X..X", "X..X", "X..X", "X..X", ".XXX", "...X", "XXX."}},
    {u'z', {"....", "....", "XXXX", "..X.", ".X..", "X...", "XXXX", "", ""}},
    {u'\u00e9', {"..XX", "....", ".XX.", "X..X", "XXXX", "X...", ".XXX", "", ""}},  // é
    {u'.', {".", ".", ".", ".", ".", ".", "X", "", ""}},
};

// Compares single UTF-16 units, so an accented letter is found only in its one-character form; a
// plain 'e' followed by a combining accent is not. Returns null for an unknown letter.
const Glyph* GlyphOf(QChar letter) {
  for (const Glyph& g : FONT) {
    if (g.letter == letter.unicode()) return &g;
  }
  return nullptr;
}

int GlyphWidth(const Glyph& g) {
  return static_cast<int>(std::char_traits<char>::length(g.rows[0]));
}

// Sixteen colours: transparent, then black at fifteen rising coverages.
QList<QRgb> FacePalette() {
  QList<QRgb> palette;
  // Steps of 17 spread the sixteen entries over the full alpha range, as 15 * 17 = 255.
  for (int i = 0; i < 16; ++i) palette.push_back(qRgba(0, 0, 0, i * 17));
  return palette;
}

QImage EmptyFace(int scale) {
  QImage face(FACE_WIDTH * scale, FACE_HEIGHT * scale, QImage::Format_Indexed8);
  face.setColorTable(FacePalette());
  // Index 0 is the transparent entry, so the face starts out empty.
  face.fill(0);
  return face;
}

// Scale 1: the word in the pixel font, centred, its capitals on rows 1 to 7.
QImage PixelFace(const QString& word) {
  QImage face = EmptyFace(1);
  // "New" is 5 + 4 + 5 pixels plus two gaps, 16 in all, so in a face 24 wide it starts at x = 4.
  int x = (FACE_WIDTH - PixelWordWidth(word)) / 2;
  for (QChar c : word) {
    // The lookup cannot be null here, because DrawFace has already refused words with unknown
    // letters.
    const Glyph& g = *GlyphOf(c);
    for (int row = 0; row < 9; ++row) {
      const char* bits = g.rows[static_cast<std::size_t>(row)];
      for (int col = 0; bits[col] != '\0'; ++col) {
        // Glyph row 0 lands on image row 1, so tails reach rows 8 and 9, the last of a face 10
        // high. Index 15 is full black.
        if (bits[col] == 'X') face.setPixel(x + col, 1 + row, 15);
      }
    }
    x += GlyphWidth(g) + 1;
  }
  return face;
}

// The real font at the largest pixel size at which every English word fits its face, and
// smaller only for a word that is wider.
QFont FaceFont(const QString& word, int scale) {
  const int w = FACE_WIDTH * scale;
  const int h = FACE_HEIGHT * scale;
  QFont font("DejaVu Sans");
  font.setBold(true);
  font.setHintingPreference(QFont::PreferFullHinting);
  // Tries sizes from the face height downwards and stops at the first that fits. If none does, the
  // font keeps the last size tried, 5 pixels.
  for (int px = h; px > 4; --px) {
    font.setPixelSize(px);
    QFontMetricsF metrics(font);
    // The line height may exceed the face by one unscaled pixel, while the width must leave one
    // free: a 48 by 20 face at scale 2 allows a height of 22 and a width of 46.
    bool fits = metrics.ascent() + metrics.descent() <= h + scale;
    // Measuring the English words as well gives short translations the same letter size as the
    // other faces.
    for (const char* english : FACE_WORDS) {
      fits = fits && metrics.horizontalAdvance(QString::fromLatin1(english)) <= w - scale;
    }
    fits = fits && metrics.horizontalAdvance(word) <= w - scale;
    if (fits) break;
  }
  return font;
}

// Scales 2 and 3: the word set in the real font, then brought down to the sixteen coverages.
QImage FontFace(const QString& word, int scale) {
  const int w = FACE_WIDTH * scale;
  const int h = FACE_HEIGHT * scale;
  QImage coverage(w, h, QImage::Format_ARGB32_Premultiplied);
  coverage.fill(Qt::transparent);
  {
    // The inner block ends the painter before the pixels are read back below.
    QPainter p(&coverage);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(FaceFont(word, scale));
    p.setPen(Qt::black);
    p.drawText(QRect(0, 0, w, h), Qt::AlignCenter, word);
  }
  QImage face = EmptyFace(scale);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const int alpha = qAlpha(coverage.pixel(x, y));
      // Rounds to the nearest of the sixteen steps: alpha 8 gives 0, 9 gives 1, 128 gives 8 and
      // 255 gives 15, so the index never leaves the palette.
      face.setPixel(x, y, static_cast<uint>((alpha + 8) / 17));
    }
  }
  return face;
}

}  // namespace

int PixelWordWidth(const QString& word) {
  // Each letter adds its width and a one-pixel gap; starting at -1 takes off the gap after the
  // last. "New" gives -1 + 6 + 5 + 6 = 16. An empty word stays at -1, the same answer as for an
  // unknown letter.
  int width = -1;
  for (QChar c : word) {
    const Glyph* g = GlyphOf(c);
    if (g == nullptr) return -1;
    width += GlyphWidth(*g) + 1;
  }
  return width;
}

bool WordFitsFace(const QString& word) {
  const int width = PixelWordWidth(word);
  // The lower bound turns away both empty words and words with unknown letters.
  return width > 0 && width <= FACE_WIDTH;
}

// Returns a null image for an unfit word or a scale below 1.
QImage DrawFace(const QString& word, int scale) {
  if (!WordFitsFace(word) || scale < 1) return {};
  return scale == 1 ? PixelFace(word) : FontFace(word, scale);
}

}  // namespace shell
