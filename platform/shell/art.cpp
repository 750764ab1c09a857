/*
 * Builds icons from compiled-in pictures, or draws a toolbar face when a translated word needs
 * one.
 */
#include "platform/shell/art.h"

#include <QtGui/QImage>
#include <QtGui/QPixmap>

#include "platform/shell/face_art.h"
#include "resources/resource_paths.h"

namespace shell {

QIcon AppIcon() {
  QIcon icon;
  for (const char* file : res::ICON_128_FILES) icon.addFile(QString::fromUtf8(file));
  return icon;
}

QIcon ToolbarFace(int index, const QString& word) {
  if (index < 0 || index >= res::TOOLBAR_FACE_COUNT) return {};
  QIcon icon;
  // The fit is tested before drawing, so an unfit word falls through to the picture strip instead
  // of yielding empty pixmaps.
  if (!word.isEmpty() && word != QLatin1String(FACE_WORDS[index]) && WordFitsFace(word)) {
    for (int scale = 1; scale <= 3; ++scale)
      icon.addPixmap(QPixmap::fromImage(DrawFace(word, scale)));
    return icon;
  }
  for (int scale = 1; scale <= 3; ++scale) {
    QImage strip(QString::fromUtf8(res::ToolbarStrip(scale)));
    const int w = res::TOOLBAR_FACE_WIDTH * scale;
    const int h = res::TOOLBAR_FACE_HEIGHT * scale;
    // Faces lie side by side in the strip: at 24 pixels wide, face 3 at scale 2 starts at 3 * 48 =
    // 144.
    icon.addPixmap(QPixmap::fromImage(strip.copy(index * w, 0, w, h)));
  }
  return icon;
}

}  // namespace shell
