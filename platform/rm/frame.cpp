/*
 * Keeps the scene tree and the placement of its frames. Each frame stores only its transform
 * relative to its parent; world matrices are multiplied up the parent chain on demand, so a change
 * to one frame shows in all its descendants without any update. Calls that take a reference frame
 * convert through world coordinates to or from the parent's, and skip this when the reference is
 * the parent itself. Tree edits keep the counted child lists and the uncounted parent pointers in
 * step, refuse cycles, and hold each tree to the directional light limit.
 */
#include "platform/rm/frame.h"

#include <algorithm>
#include <cmath>

#include "platform/rm/light.h"
#include "platform/rm/matrix_math.h"
#include "platform/rm/scene_walk.h"

namespace rm {
namespace {

template <class T>
HRESULT AddOnce(std::vector<Ref<T>>* list, T* item) {
  if (!item) return E_POINTER;
  // Adding an item that is already in the list succeeds and changes nothing, so one removal is
  // enough to take it out.
  if (std::find(list->begin(), list->end(), item) == list->end()) list->push_back(Ref<T>(item));
  return S_OK;
}

template <class T>
HRESULT RemoveOne(std::vector<Ref<T>>* list, T* item) {
  if (!item) return E_POINTER;
  auto found = std::find(list->begin(), list->end(), item);
  if (found == list->end()) return E_INVALIDARG;
  list->erase(found);
  return S_OK;
}

template <class T>
HRESULT HandOut(const std::vector<Ref<T>>& list, ObjectArray<T>** out) {
  if (!out) return E_POINTER;
  *out = new ObjectArray<T>(list);
  return S_OK;
}

// The matrix taking ref's coordinates to world coordinates (identity for world itself).
D3DRMMATRIX4D ToWorld(const Frame* ref) {
  return ref ? ref->WorldTransform() : IDENTITY_MATRIX;
}

// The matrix taking world coordinates into ref's.
bool FromWorld(const Frame* ref, D3DRMMATRIX4D* out) {
  if (!ref) {
    *out = IDENTITY_MATRIX;
    return true;
  }
  // Fails when the world transform has no usable inverse, and callers must then leave the output
  // alone.
  return AffineInverse(ref->WorldTransform(), out);
}

// The matrix taking from's coordinates into to's.
bool Between(const Frame* from, const Frame* to, D3DRMMATRIX4D* out) {
  D3DRMMATRIX4D fromWorld;
  // With row vectors the left matrix applies first: from to world, then world to to. For unrotated
  // frames at x = 5 (from) and x = 2 (to), from's origin comes out at x = 3.
  if (!FromWorld(to, &fromWorld)) return false;
  *out = Multiply(ToWorld(from), fromWorld);
  return true;
}

}  // namespace

Frame::~Frame() {
  // Children can outlive this frame through other references; clearing their uncounted pointer
  // makes them roots instead of leaving it dangling.
  for (const Ref<Frame>& child : children) child->parent = nullptr;
}

bool Frame::Contains(const Frame* frame) const {
  // Walks up from the given frame instead of searching down, so the cost is the depth of the tree
  // and not its size.
  for (; frame; frame = frame->parent)
    if (frame == this) return true;
  return false;
}

HRESULT Frame::AddChild(Frame* child) {
  return OutOfMemoryAsResult([&]() -> HRESULT {
    if (!child) return E_POINTER;
    // Refuses the frame itself as well as any of its ancestors; either would close a loop, and the
    // walks up the parent chain would never end.
    if (child->Contains(this)) return E_INVALIDARG;
    if (child->parent == this) return S_OK;
    // A move within one tree leaves its light count as it is, so only a join of two trees is
    // checked. With 6 directional lights here and 3 under the child, 9 exceeds 8 and the child is
    // refused.
    if (&RootOf(*child) != &RootOf(*this) &&
        DirectionalLightsUnder(RootOf(*this)) + DirectionalLightsUnder(*child) >
            MAX_DIRECTIONAL_LIGHTS)
      return E_INVALIDARG;
    // The old parent may hold the last reference, and DeleteChild below would then destroy the
    // child before it is added here.
    Ref<Frame> keep(child);
    children.reserve(children.size() + 1);  // the one step that may fail comes before any change
    if (child->parent) child->parent->DeleteChild(child);
    child->parent = this;
    children.push_back(std::move(keep));
    return S_OK;
  });
}

HRESULT Frame::DeleteChild(Frame* child) {
  if (!child) return E_POINTER;
  if (child->parent != this) return E_INVALIDARG;
  // Done before the removal, since erasing the list entry may release the last reference and
  // destroy the child.
  child->parent = nullptr;
  return RemoveOne(&children, child);
}

HRESULT Frame::GetChildren(FrameArray** out) {
  return OutOfMemoryAsResult([&]() -> HRESULT { return HandOut(children, out); });
}

HRESULT Frame::GetParent(Frame** out) {
  if (!out) return E_POINTER;
  *out = Ref<Frame>(parent).Detach();
  return S_OK;
}

HRESULT Frame::GetScene(Frame** out) {
  if (!out) return E_POINTER;
  Frame* root = this;
  while (root->parent) root = root->parent;
  *out = Ref<Frame>(root).Detach();
  return S_OK;
}

D3DRMMATRIX4D Frame::WorldTransform() const {
  // Parents multiply on the right, nearest first, so a point passes through local, then the
  // parent's transform, and so on up to the root's.
  D3DRMMATRIX4D world = local;
  for (const Frame* up = parent; up; up = up->parent) world = Multiply(world, up->local);
  return world;
}

HRESULT Frame::SetPosition(Frame* ref, D3DVALUE x, D3DVALUE y, D3DVALUE z) {
  D3DVECTOR position{x, y, z};
  // Relative to the parent the values are stored as given, so they read back exactly.
  if (ref != parent) {
    D3DRMMATRIX4D refToParent;
    if (!Between(ref, parent, &refToParent)) return E_INVALIDARG;
    position = TransformPoint(position, refToParent);
  }
  SetRow(&local, 3, position);
  return S_OK;
}

HRESULT Frame::GetPosition(Frame* ref, D3DVECTOR* out) {
  if (!out) return E_POINTER;
  D3DVECTOR position = Row(local, 3);
  // A root has a null parent, so a null reference takes the direct path there as well.
  if (ref != parent) {
    D3DRMMATRIX4D parentToRef;
    if (!Between(parent, ref, &parentToRef)) return E_INVALIDARG;
    position = TransformPoint(position, parentToRef);
  }
  *out = position;
  return S_OK;
}

HRESULT Frame::SetOrientation(Frame* ref, D3DVALUE dx, D3DVALUE dy, D3DVALUE dz, D3DVALUE ux,
                              D3DVALUE uy, D3DVALUE uz) {
  D3DVECTOR z{dx, dy, dz}, up{ux, uy, uz};
  if (ref != parent) {
    D3DRMMATRIX4D refToParent;
    if (!Between(ref, parent, &refToParent)) return E_INVALIDARG;
    z = TransformDirection(z, refToParent);
    up = TransformDirection(up, refToParent);
  }
  // Left-handed axes: x = y cross z, so x points right when z points away and y up.
  D3DVECTOR x = Cross(up, z);
  // A zero direction, or an up parallel to it, leaves a vector of no length that cannot be
  // normalized. Both checks come before local is written, so a refused call changes nothing.
  if (!Normalize(&z) || !Normalize(&x)) return E_INVALIDARG;
  SetRow(&local, 0, x);
  // The up vector only has to lean the right way, as y is rebuilt at right angles to z and x.
  // Direction (0, 0, 1) with up (0, 1, 1) gives x = (1, 0, 0) and y = (0, 1, 0). The new rows are
  // unit length, so any scale in the old axes is lost.
  SetRow(&local, 1, Cross(z, x));
  SetRow(&local, 2, z);
  return S_OK;
}

HRESULT Frame::GetOrientation(Frame* ref, D3DVECTOR* dir, D3DVECTOR* up) {
  if (!dir || !up) return E_POINTER;
  D3DVECTOR z = Row(local, 2), y = Row(local, 1);
  if (ref != parent) {
    D3DRMMATRIX4D parentToRef;
    if (!Between(parent, ref, &parentToRef)) return E_INVALIDARG;
    z = TransformDirection(z, parentToRef);
    y = TransformDirection(y, parentToRef);
  }
  // The axes may carry scale from local or from the way to ref, so they are brought to unit
  // length; a collapsed axis gives E_FAIL and leaves both outputs untouched.
  if (!Normalize(&z) || !Normalize(&y)) return E_FAIL;
  *dir = z;
  *up = y;
  return S_OK;
}

HRESULT Frame::AddTransform(D3DRMCOMBINETYPE combine, const D3DRMMATRIX4D& m) {
  // WorldTransform and the inverses built on it rely on local staying affine, so this is checked
  // before any of the combine modes.
  if (!IsAffine(m)) return E_INVALIDARG;
  switch (combine) {
    case D3DRMCOMBINE_REPLACE:
      local = m;
      return S_OK;
    case D3DRMCOMBINE_BEFORE:
      local = Multiply(m, local);
      return S_OK;
    case D3DRMCOMBINE_AFTER:
      local = Multiply(local, m);
      return S_OK;
  }
  return E_INVALIDARG;
}

HRESULT Frame::GetTransform(D3DRMMATRIX4D* out) {
  if (!out) return E_POINTER;
  *out = local;
  return S_OK;
}

HRESULT Frame::Transform(D3DVECTOR* world, const D3DVECTOR* point) {
  if (!world || !point) return E_POINTER;
  *world = TransformPoint(*point, WorldTransform());
  return S_OK;
}

HRESULT Frame::InverseTransform(D3DVECTOR* point, const D3DVECTOR* world) {
  if (!point || !world) return E_POINTER;
  D3DRMMATRIX4D fromWorld;
  if (!FromWorld(this, &fromWorld)) return E_FAIL;
  *point = TransformPoint(*world, fromWorld);
  return S_OK;
}

HRESULT Frame::SetRotation(Frame* ref, D3DVALUE ax, D3DVALUE ay, D3DVALUE az, D3DVALUE theta) {
  if (!std::isfinite(theta)) return E_INVALIDARG;
  // Stopping ignores the axis arguments, so even a zero axis is accepted, and the former axis
  // stays readable through GetRotation.
  if (theta == 0) {
    rotationRate = 0;
    return S_OK;
  }
  D3DVECTOR axis{ax, ay, az};
  if (ref != parent) {
    D3DRMMATRIX4D refToParent;
    if (!Between(ref, parent, &refToParent)) return E_INVALIDARG;
    axis = TransformDirection(axis, refToParent);
  }
  if (!Normalize(&axis)) return E_INVALIDARG;
  // Stored in parent coordinates, so the axis is fixed at this call: it does not follow ref if
  // that frame turns later.
  rotationAxis = axis;
  rotationRate = theta;
  return S_OK;
}

HRESULT Frame::GetRotation(Frame* ref, D3DVECTOR* axis, D3DVALUE* theta) {
  if (!axis || !theta) return E_POINTER;
  D3DVECTOR a = rotationAxis;
  if (ref != parent) {
    D3DRMMATRIX4D parentToRef;
    if (!Between(parent, ref, &parentToRef)) return E_INVALIDARG;
    // The way to ref may include scale, so the axis is normalized again after the conversion.
    a = TransformDirection(a, parentToRef);
    Normalize(&a);
  }
  *axis = a;
  *theta = rotationRate;
  return S_OK;
}

HRESULT Frame::Move(D3DVALUE delta) {
  if (!std::isfinite(delta)) return E_INVALIDARG;
  // A rate of 0.1 with a delta of 5 turns the frame by 0.5 radians; a negative delta turns it
  // back.
  if (rotationRate != 0) Turn(rotationAxis, rotationRate * delta);
  for (const Ref<Frame>& child : children) child->Move(delta);
  return S_OK;
}

void Frame::Turn(const D3DVECTOR& parentAxis, float angle) {
  // A frame that turns for minutes would drift out of shape; one that starts rigid is kept so.
  const bool rigid = IsRigid(local, 1e-3f);
  // The axes are rows in parent coordinates and are turned as directions. Row 3 is never written,
  // so the frame spins about its own origin.
  const D3DRMMATRIX4D turn = AxisRotation(parentAxis, angle);
  D3DVECTOR axes[3];
  for (int r = 0; r < 3; ++r) axes[r] = TransformDirection(Row(local, r), turn);
  // Rebuilds a right-angled unit set from the turned z and y, keeping z's direction and correcting
  // the other two. Frames with scale or shear skip this, because it would wipe out their shape.
  if (rigid && Normalize(&axes[2]) && Normalize(&axes[1])) {
    axes[0] = Cross(axes[1], axes[2]);
    Normalize(&axes[0]);
    axes[1] = Cross(axes[2], axes[0]);
  }
  for (int r = 0; r < 3; ++r) SetRow(&local, r, axes[r]);
}

HRESULT Frame::AddVisual(Visual* visual) {
  return OutOfMemoryAsResult([&]() -> HRESULT { return AddOnce(&visuals, visual); });
}
HRESULT Frame::DeleteVisual(Visual* visual) {
  return RemoveOne(&visuals, visual);
}
HRESULT Frame::GetVisuals(VisualArray** out) {
  return OutOfMemoryAsResult([&]() -> HRESULT { return HandOut(visuals, out); });
}
HRESULT Frame::AddLight(Light* light) {
  return OutOfMemoryAsResult([&]() -> HRESULT {
    // A light already on this frame passes even at the limit, since AddOnce will not add it twice.
    // A null light skips the test and gets E_POINTER from AddOnce.
    if (light && light->GetType() == D3DRMLIGHT_DIRECTIONAL &&
        std::find(lights.begin(), lights.end(), light) == lights.end() &&
        DirectionalLightsUnder(RootOf(*this)) >= MAX_DIRECTIONAL_LIGHTS)
      return E_INVALIDARG;
    return AddOnce(&lights, light);
  });
}
HRESULT Frame::DeleteLight(Light* light) {
  return RemoveOne(&lights, light);
}
HRESULT Frame::GetLights(LightArray** out) {
  return OutOfMemoryAsResult([&]() -> HRESULT { return HandOut(lights, out); });
}

HRESULT Frame::SetSceneBackground(D3DCOLOR color) {
  background = color;
  return S_OK;
}

HRESULT Frame::SetSceneBackgroundRGB(D3DVALUE red, D3DVALUE green, D3DVALUE blue) {
  // Packing makes the colour opaque and rounds each channel to a byte, whereas SetSceneBackground
  // stores the packed value as given.
  return SetSceneBackground(D3DRMCreateColorRGB(red, green, blue));
}

HRESULT Frame::SetSceneBackgroundImage(Texture* image) {
  return image ? E_NOTIMPL : S_OK;
}

}  // namespace rm
