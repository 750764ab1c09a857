#pragma once
// A frame that shows a mesh. Each shape owns a mesh builder it can fill with a box, a sphere,
// a solid of revolution or a tube; a clone is a new frame showing the same visual, so one
// prototype mesh serves many frames and colouring the prototype colours every clone.
//
// Meshes are built in the shape's own coordinates, every face with its corners clockwise as
// seen from outside (left-handed space).
#include <cstdint>

#include "platform/rm/mesh_builder.h"
#include "platform/rm/types.h"
#include "platform/rm/visual.h"
#include "scene3d/frame.h"

// The radius of a solid of revolution at z.
using RadiusFunction = double (*)(double z, void* data);

class C3dShape : public C3dFrame {
  DECLARE_DYNAMIC(C3dShape)

 public:
  // A root frame showing its own, still empty, mesh.
  C3dShape();
  ~C3dShape() override;

  rm::Visual* GetVisual() const override { return visual.Get(); }

  // Shows v instead of the visual shown so far (nothing for null).
  void SetVisual(rm::Visual* v);
  // No visual, no children, at the origin, unturned and not turning. The mesh keeps its faces.
  void ResetShape();
  // Adds faces to the mesh (vertex indices, or (vertex, normal) pairs when normals are given;
  // see rm::MeshBuilder::AddFaces) and shows it; smooth normals are generated when asked and
  // none are given.
  bool AddFaceData(const rm::D3DVECTOR* vertices, int vertexCount, const rm::D3DVECTOR* normals,
                   int normalCount, const std::uint32_t* faces, bool generateNormals);

  // A flat-faced box of the full sizes, centred on the origin.
  bool BuildCuboid(double sx, double sy, double sz);
  // A smooth sphere about the origin, poles on the y axis; at least 3 bands.
  bool BuildSphere(double radius, int bands);
  // A smooth wall around the z axis from zStart in whole steps of zStep toward zEnd, with flat
  // caps as asked; at least 8 sides. False when not one whole step fits.
  bool BuildSolidOfRevolution(double zStart, double zEnd, double zStep, bool capStart, bool capEnd,
                              RadiusFunction radiusFunction, void* data, int sides);
  // A tube ("Tube") or cone ("Cone") from point 1 to point 2, radius changing linearly; the
  // frame stands on point 1 with its z axis toward point 2. False, the shape untouched, when
  // both radii are 0 or the points coincide.
  bool BuildTube(double x1, double y1, double z1, double r1, bool capStart, double x2, double y2,
                 double z2, double r2, bool capEnd, int sides);

  // Colours this shape's own mesh, and so every clone showing it.
  bool SetColor(double red, double green, double blue);
  // A new root shape, owned by the caller, showing this shape's visual at the same placement
  // relative to its parent; children, rotations and added transforms are not copied.
  C3dShape* MakeClone();

  // The visual attached to the frame, and the shape's own mesh; one reference each.
  rm::Ref<rm::Visual> visual;
  rm::Ref<rm::MeshBuilder> meshBuilder;
};
