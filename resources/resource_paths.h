#pragma once
// Where the compiled-in resources are: link `pivra_resources` and open these paths with QFile,
// QImage or QIcon. The files themselves are in resources/; tools/make-art.cpp and
// tools/make-waves.py make them.

namespace res {

// Icon 128: the same domino at four sizes (16 for the toolbar, 32 for the About box, 48 and
// 256 for the desktop).
constexpr const char* ICON_128_16 = ":/icons/icon-128-16.png";
constexpr const char* ICON_128_32 = ":/icons/icon-128-32.png";
constexpr const char* ICON_128_48 = ":/icons/icon-128-48.png";
constexpr const char* ICON_128_256 = ":/icons/icon-128-256.png";
constexpr const char* const ICON_128_FILES[] = {ICON_128_16, ICON_128_32, ICON_128_48,
                                                ICON_128_256};

// Bitmap 128: the eight toolbar faces in one strip, 24x10 pixels each, in 16 colours, in the
// order New, Open, Save, Pref, Help, About, Exit, Draw; and the same strip at 2x and 3x.
constexpr int TOOLBAR_FACE_WIDTH = 24;
constexpr int TOOLBAR_FACE_HEIGHT = 10;
constexpr int TOOLBAR_FACE_COUNT = 8;
constexpr const char* TOOLBAR_128 = ":/toolbar/toolbar-128.png";
constexpr const char* TOOLBAR_128_2X = ":/toolbar/toolbar-128@2x.png";
constexpr const char* TOOLBAR_128_3X = ":/toolbar/toolbar-128@3x.png";
// The strip for a scale of 1, 2 or 3, or null.
constexpr const char* ToolbarStrip(int scale) {
  return scale == 1   ? TOOLBAR_128
         : scale == 2 ? TOOLBAR_128_2X
         : scale == 3 ? TOOLBAR_128_3X
                      : nullptr;
}

// Wave resources 139 (a domino lands), 140 (Puter passes), 141 (the shuffle): PCM, mono,
// 8 bits, 22050 Hz.
constexpr const char* WAVE_139 = ":/waves/139-land.wav";
constexpr const char* WAVE_140 = ":/waves/140-puter-passes.wav";
constexpr const char* WAVE_141 = ":/waves/141-shuffle.wav";
// The wave of a resource number, or null for a number that is no wave.
constexpr const char* WavePath(int resource) {
  return resource == 139   ? WAVE_139
         : resource == 140 ? WAVE_140
         : resource == 141 ? WAVE_141
                           : nullptr;
}

}  // namespace res
