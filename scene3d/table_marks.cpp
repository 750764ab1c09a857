#include "scene3d/table_marks.h"

#include <cstdint>

#include "scene3d/matrix.h"

namespace {

// The domino body is 1 by 2 by 0.4, its face at z = -0.2. A halo lies just behind the face,
// inside the body: only its rim shows, in the plane of the face, wherever the camera stands.
constexpr double HALO_DEPTH = 0.04;
constexpr double HALO_Z = -0.2 + 0.02 + HALO_DEPTH / 2;
constexpr double FACE_Z = -0.2;
constexpr double OUTLINE_WIDTH = 0.12;
constexpr double BEHIND = 0.02;

rm::D3DVECTOR V(double x, double y) {
  return {static_cast<float>(x), static_cast<float>(y), 0.0f};
}

}  // namespace

void CTableMarks::Clear() {
  for (std::unique_ptr<C3dShape>& mark : marks) {
    if (mark->frame && mark->frame->ParentFrame())
      mark->frame->ParentFrame()->DeleteChild(mark->frame.Get());
  }
  marks.clear();
}

void CTableMarks::AddPlayable(C3dShape* domino) {
  // Hand slots leave 0.2 between dominoes and room above and below: the rims meet between two
  // playable dominoes with a dark line, and stand tall at the ends.
  AddHalo(domino, DARK, 0.1, 0.26, 0.02);
  AddHalo(domino, GOLD, 0.08, 0.22, 0.0);
}

void CTableMarks::AddLastPlayed(C3dShape* domino) {
  AddHalo(domino, DARK, 0.17, 0.17, 0.02);
  AddHalo(domino, RED, 0.12, 0.12, 0.0);
}

void CTableMarks::AddLanding(C3dFrame* parent, const C3dTriple& position, double angle) {
  AddOutline(parent, position, angle, DARK, 0.06);
  AddOutline(parent, position, angle, GOLD, 0.0);
}

void CTableMarks::AddHalo(C3dShape* domino, const TableColor& color, double side, double end,
                          double back) {
  if (domino == nullptr) return;
  auto halo = std::make_unique<C3dShape>();
  halo->BuildCuboid(1 + 2 * side, 2 + 2 * end, HALO_DEPTH);
  halo->SetColor(color.red, color.green, color.blue);
  domino->AddChild(halo.get());
  halo->SetPosition(0, 0, HALO_Z + back);
  marks.push_back(std::move(halo));
}

void CTableMarks::AddOutline(C3dFrame* parent, const C3dTriple& position, double angle,
                             const TableColor& color, double grow) {
  if (parent == nullptr) return;
  const double W = 0.5 + grow, H = 1.0 + grow;
  const double w = W - OUTLINE_WIDTH - 2 * grow, h = H - OUTLINE_WIDTH - 2 * grow;
  // Four strips, each listed clockwise as the camera sees it: bottom, top, left, right.
  const rm::D3DVECTOR vertices[16] = {
      V(-W, -H), V(-W, -h), V(W, -h), V(W, -H),  V(-W, h), V(-W, H), V(W, H), V(W, h),
      V(-W, -h), V(-W, h),  V(-w, h), V(-w, -h), V(w, -h), V(w, h),  V(W, h), V(W, -h)};
  const rm::D3DVECTOR normals[1] = {{0.0f, 0.0f, -1.0f}};
  std::uint32_t faces[4 * 9 + 1];
  for (std::uint32_t q = 0; q < 4; ++q) {
    faces[9 * q] = 4;
    for (std::uint32_t k = 0; k < 4; ++k) {
      faces[9 * q + 1 + 2 * k] = 4 * q + k;
      faces[9 * q + 2 + 2 * k] = 0;
    }
  }
  faces[36] = 0;
  auto outline = std::make_unique<C3dShape>();
  outline->AddFaceData(vertices, 16, normals, 1, faces, false);
  outline->SetColor(color.red, color.green, color.blue);
  parent->AddChild(outline.get());
  C3dMatrix turn;
  turn.Rotate(0.0, 0.0, angle);
  outline->AddTransform(turn, 0);
  outline->SetPosition(position.x, position.y, position.z + FACE_Z + (grow > 0 ? BEHIND : 0.0));
  marks.push_back(std::move(outline));
}
