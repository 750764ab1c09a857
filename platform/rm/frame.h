#pragma once
// A frame: a node of the scene tree with a local transform, visuals and lights.
//
// Space is left-handed (x right, y up, z away). The local transform maps the frame's own
// coordinates into its parent's, row vectors multiplied on the left: its rows 0-2 are the
// frame's axes and row 3 its origin, in parent coordinates. A reference frame argument names
// the coordinates a value is given or read in; a null reference means world (root)
// coordinates. A position set relative to the parent reads back relative to the parent
// bit-exactly.
#include <cstdint>
#include <vector>

#include "platform/rm/array.h"
#include "platform/rm/light.h"
#include "platform/rm/object.h"
#include "platform/rm/types.h"
#include "platform/rm/visual.h"

namespace rm {

class Texture;  // scene background images are not supported

class Frame final : public Object {
 public:
  Frame() = default;

  // The tree. A parent holds a reference to each child; a child added to a new parent leaves
  // its old one and keeps its local transform. A frame cannot become its own descendant.
  HRESULT AddChild(Frame* child);
  HRESULT DeleteChild(Frame* child);
  HRESULT GetChildren(FrameArray** out);
  // The parent with a reference for the caller, or null for a root frame (still S_OK).
  HRESULT GetParent(Frame** out);
  // The root of the tree this frame is in (itself when it has no parent).
  HRESULT GetScene(Frame** out);

  // Placement relative to ref (null: world coordinates).
  HRESULT SetPosition(Frame* ref, D3DVALUE x, D3DVALUE y, D3DVALUE z);
  HRESULT GetPosition(Frame* ref, D3DVECTOR* out);
  // The frame's z axis along d and its y axis toward u, both given in ref's coordinates; the
  // position stays. d must not be zero nor parallel to u.
  HRESULT SetOrientation(Frame* ref, D3DVALUE dx, D3DVALUE dy, D3DVALUE dz, D3DVALUE ux,
                         D3DVALUE uy, D3DVALUE uz);
  // The frame's unit z and y axes in ref's coordinates.
  HRESULT GetOrientation(Frame* ref, D3DVECTOR* dir, D3DVECTOR* up);

  // REPLACE: local := m (position included). BEFORE: local := m * local, a change in the
  // frame's own coordinates. AFTER: local := local * m, a change in the parent's coordinates.
  // The matrix must be affine (last column 0, 0, 0, 1).
  HRESULT AddTransform(D3DRMCOMBINETYPE combine, const D3DRMMATRIX4D& m);
  HRESULT GetTransform(D3DRMMATRIX4D* out);
  // A point in this frame's coordinates to world coordinates, and back.
  HRESULT Transform(D3DVECTOR* world, const D3DVECTOR* local);
  HRESULT InverseTransform(D3DVECTOR* local, const D3DVECTOR* world);

  // A continuing rotation of theta radians per unit of Move about the axis (given in ref's
  // coordinates) through the frame's origin. Theta 0 stops it.
  HRESULT SetRotation(Frame* ref, D3DVALUE ax, D3DVALUE ay, D3DVALUE az, D3DVALUE theta);
  HRESULT GetRotation(Frame* ref, D3DVECTOR* axis, D3DVALUE* theta);
  // Advances the continuing rotations of this frame and all its descendants by delta steps.
  HRESULT Move(D3DVALUE delta);

  // What the frame shows and which lights it carries; each is held by reference.
  HRESULT AddVisual(Visual* visual);
  HRESULT DeleteVisual(Visual* visual);
  HRESULT GetVisuals(VisualArray** out);
  HRESULT AddLight(Light* light);
  HRESULT DeleteLight(Light* light);
  HRESULT GetLights(LightArray** out);

  // The colour a viewport clears to when this frame is the root of its camera's tree.
  HRESULT SetSceneBackground(D3DCOLOR color);
  HRESULT SetSceneBackgroundRGB(D3DVALUE red, D3DVALUE green, D3DVALUE blue);
  D3DCOLOR GetSceneBackground() const { return background; }
  // Only null (no image) is supported.
  HRESULT SetSceneBackgroundImage(Texture* image);

  // For the renderer and the pick: direct, reference-free access to the tree.
  Frame* ParentFrame() const { return parent; }
  const std::vector<Ref<Frame>>& ChildFrames() const { return children; }
  const std::vector<Ref<Visual>>& Visuals() const { return visuals; }
  const std::vector<Ref<Light>>& Lights() const { return lights; }
  const D3DRMMATRIX4D& LocalTransform() const { return local; }
  // The frame's coordinates to world coordinates.
  D3DRMMATRIX4D WorldTransform() const;

 private:
  ~Frame() override;

  // True when frame is this frame or lies below it.
  bool Contains(const Frame* frame) const;
  // Turns the frame's axes about an axis given in parent coordinates; the position stays.
  void Turn(const D3DVECTOR& parentAxis, float angle);

  Frame* parent = nullptr;  // not counted: the parent holds the child, not the other way
  std::vector<Ref<Frame>> children;
  std::vector<Ref<Visual>> visuals;
  std::vector<Ref<Light>> lights;
  D3DRMMATRIX4D local{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};
  D3DVECTOR rotationAxis{0, 1, 0};  // unit, in parent coordinates
  float rotationRate = 0;           // radians per unit of Move
  D3DCOLOR background = 0xFF000000;
};

}  // namespace rm
