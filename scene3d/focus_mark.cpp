#include "scene3d/focus_mark.h"

#include "scene3d/matrix.h"

namespace {

// A domino is 1 by 2 by 0.4 and hand dominoes lie 0.2 apart: the mark stays inside that gap.
constexpr double HALF_WIDTH = 0.5;
constexpr double HALF_LENGTH = 1.0;
constexpr double GAP = 0.02;
constexpr double DARK_BAND = 0.04;
constexpr double BRIGHT_BAND = 0.08;
constexpr double DEPTH = 0.12;
// Level with the domino's upper face (the face toward the camera lies at -0.2).
constexpr double FACE_Z = -0.16;

struct Band {
  double inner, width;
  double red, green, blue;
};

constexpr Band BANDS[2] = {
    {GAP, DARK_BAND, 0.05, 0.05, 0.05},
    {GAP + DARK_BAND, BRIGHT_BAND, 0.0, 0.85, 1.0},
};

}  // namespace

CFocusMark::CFocusMark() {
  root.Create(nullptr);
  int next = 0;
  for (const Band& band : BANDS) {
    const double x = HALF_WIDTH + band.inner + band.width / 2;
    const double y = HALF_LENGTH + band.inner + band.width / 2;
    const double across = 2 * (HALF_WIDTH + band.inner + band.width);
    const double along = 2 * (HALF_LENGTH + band.inner);
    // Two bars across the ends, full width, and two along the sides between them.
    const struct {
      double sx, sy, cx, cy;
    } pieces[4] = {{across, band.width, 0, y},
                   {across, band.width, 0, -y},
                   {band.width, along, x, 0},
                   {band.width, along, -x, 0}};
    for (const auto& piece : pieces) {
      auto& bar = bars[next++];
      bar = std::make_unique<C3dShape>();
      bar->BuildCuboid(piece.sx, piece.sy, DEPTH);
      bar->SetColor(band.red, band.green, band.blue);
      root.AddChild(bar.get());
      bar->SetPosition(piece.cx, piece.cy, FACE_Z);
    }
  }
}

CFocusMark::~CFocusMark() {
  Hide();
}

void CFocusMark::Show(C3dScene* scene, double x, double y, double z, double angle) {
  if (scene != shownIn) {
    Hide();
    if (scene == nullptr || !scene->AddChild(&root)) return;
    shownIn = scene;
  }
  C3dMatrix turn;
  turn.Rotate(0, 0, angle);
  root.AddTransform(turn, 0);
  root.SetPosition(x, y, z);
}

void CFocusMark::Hide() {
  if (shownIn == nullptr) return;
  shownIn->RemoveChild(&root);
  shownIn = nullptr;
}

bool CFocusMark::Contains(C3dFrame* frame) {
  return frame != nullptr && (frame == &root || frame->HasAncestor(&root));
}
