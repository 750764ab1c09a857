/*
 * Forwards placement, parenting and transform calls to one engine frame, narrowing coordinates to
 * the engine's floats. Create obtains the frame from the shared C3dEngine and ties it to this
 * wrapper, and ReleaseFrame unties it before letting go. In between, the operations check
 * HasFrame, resolve their reference frame through Reference where they take one, and leave the
 * engine's result in lastResult.
 */
#include "scene3d/frame.h"

#include <cstdint>

#include "scene3d/engine.h"

IMPLEMENT_DYNAMIC(C3dFrame, C3dVisual)

namespace {
float F(double value) {
  return static_cast<float>(value);
}
// Null for a null wrapper and also for one without an engine frame, so Create under such a parent
// makes a root frame.
rm::Frame* EngineFrame(C3dFrame* wrapper) {
  return wrapper ? wrapper->frame.Get() : nullptr;
}
}  // namespace

C3dFrame::C3dFrame() {
  name = "3D Frame";
}

C3dFrame::~C3dFrame() {
  ReleaseFrame();
}

void C3dFrame::ReleaseFrame() {
  // A frame still held in a scene outlives its wrapper; the pick must not find the wrapper.
  if (frame) frame->SetAppData(0);
  frame = nullptr;
}

bool C3dFrame::Create(C3dFrame* parent) {
  // The old frame goes first, so a failed creation leaves the wrapper with none rather than with
  // the previous one.
  ReleaseFrame();
  rm::Frame* made = nullptr;
  C3dEngine& engine = C3dEngine::Get();
  bool created = engine.CreateFrame(EngineFrame(parent), &made);
  // Copied at once because the engine object is shared and its next operation overwrites the
  // value.
  lastResult = engine.lastResult;
  if (!created || !made) return false;
  // Adopt takes over the reference that creation returned, so no extra one is left to release.
  frame = rm::Ref<rm::Frame>::Adopt(made);
  // A pick reads the word back as a CObject*: store exactly that pointer, wherever the CObject
  // part lies in a class with several bases (C3dStage has two).
  frame->SetAppData(reinterpret_cast<std::uintptr_t>(static_cast<CObject*>(this)));
  return true;
}

bool C3dFrame::HasFrame() {
  if (frame) return true;
  lastResult = E_POINTER;
  return false;
}

// Returns a counted reference, which keeps a looked-up parent alive until the caller's engine call
// has finished. The result of GetParent is not stored in lastResult.
rm::Ref<rm::Frame> C3dFrame::Reference(C3dFrame* ref) {
  if (ref) return rm::Ref<rm::Frame>(ref->frame.Get());
  rm::Ref<rm::Frame> parent;
  if (frame) frame->GetParent(parent.Out());
  return parent;
}

void C3dFrame::SetPosition(double x, double y, double z, C3dFrame* ref) {
  if (!HasFrame()) return;
  lastResult = frame->SetPosition(Reference(ref).Get(), F(x), F(y), F(z));
}

void C3dFrame::GetPosition(rm::D3DVECTOR& out, C3dFrame* ref) {
  if (!HasFrame()) return;
  lastResult = frame->GetPosition(Reference(ref).Get(), &out);
}

void C3dFrame::GetPosition(C3dTriple& out, C3dFrame* ref) {
  // Seeded from out, so that without an engine frame the copy back returns the caller's own
  // values.
  rm::D3DVECTOR position = out;
  GetPosition(position, ref);
  out = position;
}

void C3dFrame::SetRotation(double ax, double ay, double az, double theta, C3dFrame* ref) {
  if (!HasFrame()) return;
  lastResult = frame->SetRotation(Reference(ref).Get(), F(ax), F(ay), F(az), F(theta));
}

void C3dFrame::SetOrientation(double dx, double dy, double dz, double ux, double uy, double uz,
                              C3dFrame* ref) {
  if (!HasFrame()) return;
  lastResult =
      frame->SetOrientation(Reference(ref).Get(), F(dx), F(dy), F(dz), F(ux), F(uy), F(uz));
}

void C3dFrame::SetOrientation(const rm::D3DVECTOR& dir, const rm::D3DVECTOR& up, C3dFrame* ref) {
  SetOrientation(dir.x, dir.y, dir.z, up.x, up.y, up.z, ref);
}

void C3dFrame::SetDirection(double dx, double dy, double dz, C3dFrame* ref) {
  SetDirection(C3dTriple(dx, dy, dz), ref);
}

void C3dFrame::SetDirection(const C3dTriple& d, C3dFrame* ref) {
  // A copy is needed because PerpendicularUp changes the triple it is called on; it must also run
  // before direction is passed on.
  C3dTriple direction(d);
  C3dTriple up = direction.PerpendicularUp();  // normalizes direction
  SetOrientation(direction, up, ref);
}

void C3dFrame::GetOrientation(rm::D3DVECTOR& dir, rm::D3DVECTOR& up, C3dFrame* ref) {
  if (!HasFrame()) return;
  lastResult = frame->GetOrientation(Reference(ref).Get(), &dir, &up);
}

bool C3dFrame::AddChild(C3dFrame* child) {
  if (!HasFrame()) return false;
  lastResult = frame->AddChild(EngineFrame(child));
  return SUCCEEDED(lastResult);
}

bool C3dFrame::RemoveChild(C3dFrame* child) {
  if (!HasFrame()) return false;
  lastResult = frame->DeleteChild(EngineFrame(child));
  return SUCCEEDED(lastResult);
}

void C3dFrame::RemoveAllChildren() {
  if (!HasFrame()) return;
  rm::Ref<rm::FrameArray> children;
  lastResult = frame->GetChildren(children.Out());
  if (FAILED(lastResult)) return;
  // The index advances while children are deleted, so the loop relies on the fetched array not
  // shrinking with them. A failure does not stop it, and lastResult ends with the last child's
  // outcome.
  for (std::uint32_t i = 0; i < children->GetSize(); ++i) {
    rm::Ref<rm::Frame> child;
    lastResult = children->GetElement(i, child.Out());
    if (SUCCEEDED(lastResult)) lastResult = frame->DeleteChild(child.Get());
  }
}

void C3dFrame::AddTransform(const C3dMatrix& matrix, int combine) {
  if (!HasFrame()) return;
  // The cast passes combine through unchecked, so its 0, 1 and 2 must match the engine's replace,
  // before and after values.
  lastResult =
      frame->AddTransform(static_cast<rm::D3DRMCOMBINETYPE>(combine), matrix.ToD3DMatrix());
}

void C3dFrame::GetTransform(C3dMatrix& out) {
  if (!HasFrame()) return;
  // Read into a local first, so a failed call leaves out unchanged.
  rm::D3DRMMATRIX4D m;
  lastResult = frame->GetTransform(&m);
  if (FAILED(lastResult)) return;
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) out.m[r][c] = m[r][c];
  }
}

void C3dFrame::LocalToWorld(const C3dTriple& local, C3dTriple& world) {
  if (!HasFrame()) return;
  const rm::D3DVECTOR point = local;
  rm::D3DVECTOR transformed{};
  lastResult = frame->Transform(&transformed, &point);
  if (SUCCEEDED(lastResult)) world = transformed;
}

bool C3dFrame::HasAncestor(C3dFrame* other) {
  if (!other || !other->frame || !frame) return false;
  rm::Ref<rm::Frame> step(frame.Get());
  for (;;) {
    rm::Ref<rm::Frame> parent;
    lastResult = step->GetParent(parent.Out());
    // A root has no parent, which ends the climb without a match.
    if (FAILED(lastResult) || !parent) return false;
    if (parent.Get() == other->frame.Get()) return true;
    // Takes its own reference before parent goes out of scope, keeping the frame alive for the
    // next step.
    step = parent;
  }
}
