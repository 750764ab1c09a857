#pragma once
// How a toolbar face is drawn: a word centred on 24x10 pixels (times the screen's scale) in
// 16 colours, index 0 transparent and the rest black at rising coverage. At scale 1 the word
// is set in a hand-made pixel font, every stroke one whole pixel; at 2 and 3 in DejaVu Sans
// Bold at the size that fits the English words. tools/make-art.cpp draws the committed English
// strips with it, and a translated face is drawn with it at run time.
#include <QtCore/QString>
#include <QtGui/QImage>

namespace shell {

constexpr int FACE_WIDTH = 24;
constexpr int FACE_HEIGHT = 10;

// The English words of the eight faces, in order: New, Open, Save, Pref, Help, About, Exit,
// Draw.
extern const char* const FACE_WORDS[8];

// The word's width in the pixel font, one blank column between letters; -1 when one of its
// letters has no glyph.
int PixelWordWidth(const QString& word);

// True when the word can be drawn on a face at every scale: each letter has a glyph and it
// fits the face's width.
bool WordFitsFace(const QString& word);

// One face with the word, FACE_WIDTH*scale by FACE_HEIGHT*scale, Indexed8 in the 16 colours.
QImage DrawFace(const QString& word, int scale);

}  // namespace shell
