#pragma once
// A wrapper of one engine frame: placement, orientation, parenting and transforms.
//
// The reference frame rule: every operation taking ref works relative to ref's engine frame when
// ref is given, and relative to this frame's parent as it is at the moment of the call when ref
// is null (world coordinates for a root frame). The engine frame's application data holds the
// wrapper's address while the wrapper lives, so code holding only an engine frame (the pick)
// finds the wrapper.
//
// Operations other than Create need the engine frame; without one they store E_POINTER in
// lastResult and do nothing.
#include "platform/rm/frame.h"
#include "platform/rm/types.h"
#include "scene3d/matrix.h"
#include "scene3d/triple.h"
#include "scene3d/visual.h"

class C3dFrame : public C3dVisual {
  DECLARE_DYNAMIC(C3dFrame)

 public:
  C3dFrame();
  ~C3dFrame() override;

  // Makes a new engine frame under parent's (a root frame for a null parent), dropping any
  // frame held before. False, with no frame, on failure.
  bool Create(C3dFrame* parent);

  void SetPosition(double x, double y, double z, C3dFrame* ref = nullptr);
  void GetPosition(rm::D3DVECTOR& out, C3dFrame* ref = nullptr);
  void GetPosition(C3dTriple& out, C3dFrame* ref = nullptr);
  // A continuing turn of theta radians about the axis at every Move of the scene.
  void SetRotation(double ax, double ay, double az, double theta, C3dFrame* ref = nullptr);
  // The frame's z axis along the direction, its y axis toward up.
  void SetOrientation(double dx, double dy, double dz, double ux, double uy, double uz,
                      C3dFrame* ref = nullptr);
  void SetOrientation(const rm::D3DVECTOR& dir, const rm::D3DVECTOR& up, C3dFrame* ref = nullptr);
  // Points the z axis along the direction, with the part of the y axis perpendicular to it as
  // up; straight up or down gets up (1, 0, 0).
  void SetDirection(double dx, double dy, double dz, C3dFrame* ref = nullptr);
  void SetDirection(const C3dTriple& d, C3dFrame* ref = nullptr);
  void GetOrientation(rm::D3DVECTOR& dir, rm::D3DVECTOR& up, C3dFrame* ref = nullptr);

  bool AddChild(C3dFrame* child);
  bool RemoveChild(C3dFrame* child);
  void RemoveAllChildren();
  // combine: 0 replaces the local transform, 1 puts the matrix before it (a change in the
  // frame's own coordinates), 2 after it.
  void AddTransform(const C3dMatrix& matrix, int combine);
  // The local transform: rows 0 to 2 the frame's axes and row 3 its position, relative to the
  // parent.
  void GetTransform(C3dMatrix& out);
  // Where a point given in this frame's own coordinates lies in world coordinates.
  void LocalToWorld(const C3dTriple& local, C3dTriple& world);
  // True when other's frame lies on the path from this frame to its root; a frame is not its
  // own ancestor.
  bool HasAncestor(C3dFrame* other);

  // The wrapper holds one reference.
  rm::Ref<rm::Frame> frame;

 protected:
  // The engine frame ref stands for under the reference frame rule, held for the call.
  rm::Ref<rm::Frame> Reference(C3dFrame* ref);
  // False, with E_POINTER stored, when there is no engine frame to work on.
  bool HasFrame();

 private:
  // Drops the engine frame, first untying it from this wrapper.
  void ReleaseFrame();
};
