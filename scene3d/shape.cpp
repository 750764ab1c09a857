/*
 * Ties a mesh builder to a frame through the visual the frame shows. Builders first reset the
 * shape, which detaches the visual, then add faces, which attaches the shape's own mesh again. A
 * clone shows another shape's visual while keeping an own builder that stays empty.
 */
#include "scene3d/shape.h"

#include "scene3d/engine.h"

IMPLEMENT_DYNAMIC(C3dShape, C3dFrame)

C3dShape::C3dShape() {
  Create(nullptr);
  name = "3D Shape";
  C3dEngine& engine = C3dEngine::Get();
  engine.CreateMeshBuilder(meshBuilder.Out());
  lastResult = engine.lastResult;
  SetVisual(meshBuilder.Get());
}

C3dShape::~C3dShape() {
  visual = nullptr;
  meshBuilder = nullptr;
}

void C3dShape::SetVisual(rm::Visual* v) {
  // Held first, so that showing the visual already shown is safe.
  rm::Ref<rm::Visual> keep(v);
  // The old visual leaves the frame before the new one enters, so this class shows at most one at
  // a time.
  if (visual) {
    if (frame) lastResult = frame->DeleteVisual(visual.Get());
    visual = nullptr;
  }
  if (keep) {
    visual = keep;
    if (frame) lastResult = frame->AddVisual(visual.Get());
  }
}

void C3dShape::ResetShape() {
  SetVisual(nullptr);
  RemoveAllChildren();
  SetPosition(0, 0, 0);
  SetRotation(0, 1, 0, 0);
  SetOrientation(0, 0, 1, 0, 1, 0);
  name = "3D Shape";
}

bool C3dShape::AddFaceData(const rm::D3DVECTOR* vertices, int vertexCount,
                           const rm::D3DVECTOR* normals, int normalCount,
                           const std::uint32_t* faces, bool generateNormals) {
  if (!meshBuilder) {
    lastResult = E_POINTER;
    return true;
  }
  lastResult = meshBuilder->AddFaces(static_cast<std::uint32_t>(vertexCount), vertices,
                                     static_cast<std::uint32_t>(normalCount), normals, faces);
  // Normals passed by the caller are kept; generating is only for faces that came without them.
  if (normalCount == 0 && generateNormals) meshBuilder->GenerateNormals();
  SetVisual(meshBuilder.Get());
  meshBuilder->SetPerspective(true);
  return true;
}

bool C3dShape::SetColor(double red, double green, double blue) {
  if (!meshBuilder) {
    lastResult = E_POINTER;
    return false;
  }
  lastResult = meshBuilder->SetColorRGB(static_cast<float>(red), static_cast<float>(green),
                                        static_cast<float>(blue));
  return SUCCEEDED(lastResult);
}

C3dShape* C3dShape::MakeClone() {
  auto* clone = new C3dShape();
  // Replaces the clone's own empty mesh with the shared visual. The clone's meshBuilder still
  // refers to its own mesh, so SetColor on the clone does not recolour what it shows.
  clone->SetVisual(visual.Get());
  clone->name = name + " (Clone)";
  rm::D3DVECTOR position{0, 0, 0}, dir{0, 0, 1}, up{0, 1, 0};
  GetPosition(position);
  GetOrientation(dir, up);
  clone->SetPosition(position.x, position.y, position.z);
  clone->SetOrientation(dir, up);
  return clone;
}
