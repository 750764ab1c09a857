#pragma once
// The compiled-in art as icons: icon 128 at all its sizes, and one toolbar face at its
// own 24x10 size with the 2x and 3x pictures for high-DPI screens, so Qt draws each
// screen's own pixels and never scales a face.
#include <QtGui/QIcon>

namespace shell {

QIcon AppIcon();

// Face 0..7: New, Open, Save, Pref, Help, About, Exit, Draw; a null icon for other indexes.
// With a word other than the face's English one (a translation), the face shows that word,
// drawn as the committed faces were (face_art.h); a word that does not fit keeps the English
// face.
QIcon ToolbarFace(int index, const QString& word = {});

}  // namespace shell
