// The procedural meshes of C3dShape.
#include <cmath>
#include <cstdint>
#include <vector>

#include "scene3d/shape.h"
#include "scene3d/triple.h"

namespace {

// Narrows to the engine's float vectors, so the builders can compute in doubles.
rm::D3DVECTOR V(double x, double y, double z) {
  return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
}

using FaceList = std::vector<std::uint32_t>;

// Appends one face of vertex indices.
void AddFace(FaceList* faces, std::initializer_list<std::uint32_t> corners) {
  // A face is its corner count followed by its corners, so a triangle takes four entries. The
  // builders end the whole list with a count of 0.
  faces->push_back(static_cast<std::uint32_t>(corners.size()));
  faces->insert(faces->end(), corners);
}

// Appends the quads joining ring `upper` (first index c) to the ring before it, n vertices each.
void AddBand(FaceList* faces, std::uint32_t c, std::uint32_t n) {
  for (std::uint32_t k = 0; k < n; ++k) {
    // Wraps the last quad round to the start of the ring. With c = 8 and n = 8, k = 7 gives the
    // corners 15, 8, 0, 7.
    std::uint32_t next = (k + 1) % n;
    AddFace(faces, {c + k, c + next, c - n + next, c - n + k});
  }
}

// The straight radius line of a tube or cone: r(0) = r1, r(length) = r2.
struct RadiusLine {
  double start;
  double slope;
};

// With radii 1 and 3 over a length of 4 the slope is 0.5, so z = 4 gives 1 + 0.5 * 4 = 3.
double LineRadius(double z, void* data) {
  const auto* line = static_cast<const RadiusLine*>(data);
  return line->start + line->slope * z;
}

}  // namespace

bool C3dShape::BuildCuboid(double sx, double sy, double sz) {
  ResetShape();
  double hx = sx * 0.5, hy = sy * 0.5, hz = sz * 0.5;
  const rm::D3DVECTOR vertices[8] = {V(-hx, -hy, -hz), V(-hx, -hy, hz), V(hx, -hy, hz),
                                     V(hx, -hy, -hz),  V(-hx, hy, -hz), V(-hx, hy, hz),
                                     V(hx, hy, hz),    V(hx, hy, -hz)};
  // Each corner belongs to three sides that face different ways, so normals are indexed apart from
  // the vertices; this keeps the edges sharp with only eight vertices.
  const rm::D3DVECTOR normals[6] = {V(1, 0, 0),  V(0, 1, 0),  V(0, 0, 1),
                                    V(-1, 0, 0), V(0, -1, 0), V(0, 0, -1)};
  // (vertex, normal) pairs: the sides y-, x+, y+, x-, z-, z+.
  const std::uint32_t faces[] = {4, 0, 4, 3, 4, 2, 4, 1, 4,  //
                                 4, 3, 0, 7, 0, 6, 0, 2, 0,  //
                                 4, 4, 1, 5, 1, 6, 1, 7, 1,  //
                                 4, 0, 3, 1, 3, 5, 3, 4, 3,  //
                                 4, 0, 5, 4, 5, 7, 5, 3, 5,  //
                                 4, 2, 2, 6, 2, 5, 2, 1, 2,  //
                                 0};
  AddFaceData(vertices, 8, normals, 6, faces, false);
  name = "Cuboid";
  return true;
}

bool C3dShape::BuildSphere(double radius, int bands) {
  ResetShape();
  // The same n counts the bands from pole to pole and the vertices around each ring. With n = 3
  // the rings lie 60 degrees apart and their vertices 120 degrees apart.
  const std::uint32_t n = static_cast<std::uint32_t>(bands < 3 ? 3 : bands);
  const double dTheta = 3.14159265359 / n;
  const double dPhi = 2 * dTheta;

  std::vector<rm::D3DVECTOR> vertices;
  // There are n - 1 rings of n vertices plus two poles. For n = 3 that is 8: the top pole at 0,
  // rings starting at 1 and 4, and the bottom pole at 7.
  vertices.reserve(n * (n - 1) + 2);
  vertices.push_back(V(0, radius, 0));
  double theta = 0;
  for (std::uint32_t i = 1; i < n; ++i) {
    theta += dTheta;
    double rho = radius * std::sin(theta), y = radius * std::cos(theta);
    double phi = 0;
    for (std::uint32_t j = 0; j < n; ++j) {
      vertices.push_back(V(rho * std::sin(phi), y, rho * std::cos(phi)));
      phi += dPhi;
    }
  }
  const std::uint32_t bottom = n * (n - 1) + 1;
  vertices.push_back(V(0, -radius, 0));

  FaceList faces;
  // Triangles close the top around vertex 0; the first ring starts at index 1.
  for (std::uint32_t k = 0; k < n; ++k) AddFace(&faces, {1 + k, 1 + (k + 1) % n, 0});
  // Starts at the second ring, because AddBand reaches back n indices to the ring before.
  for (std::uint32_t i = 2; i < n; ++i) AddBand(&faces, 1 + (i - 1) * n, n);
  const std::uint32_t last = bottom - n;
  // The ring is walked the other way from the top fan, so that these triangles also face outward.
  // For n = 3 the first is 7, 5, 4.
  for (std::uint32_t k = 0; k < n; ++k) AddFace(&faces, {bottom, last + (k + 1) % n, last + k});
  faces.push_back(0);

  AddFaceData(vertices.data(), static_cast<int>(vertices.size()), nullptr, 0, faces.data(), true);
  name = "Sphere";
  return true;
}

bool C3dShape::BuildSolidOfRevolution(double zStart, double zEnd, double zStep, bool capStart,
                                      bool capEnd, RadiusFunction radiusFunction, void* data,
                                      int sides) {
  ResetShape();
  // Whole steps only; a zero or absurd step (no finite count that fits) builds nothing.
  const double steps = (zEnd - zStart) / zStep;
  // Written as a negated range so that NaN, from 0 / 0, fails as well as infinity. The shape has
  // already been reset when this returns false.
  if (!(steps >= 1.0 && steps < 1e6) || !radiusFunction) return false;
  // The fraction is dropped: from 0 to 1 in steps of 0.3 gives 3 bands, and the wall ends at about
  // 0.9, not at 1.
  const auto bandCount = static_cast<std::uint32_t>(steps);
  const std::uint32_t n = static_cast<std::uint32_t>(sides < 8 ? 8 : sides);
  const double dPhi = 6.28318530718 / n;

  std::vector<rm::D3DVECTOR> vertices;
  vertices.reserve(n * (bandCount + 1));
  double z = zStart;
  // One ring more than there are bands, since each band lies between two rings.
  for (std::uint32_t i = 0; i <= bandCount; ++i) {
    double rho = radiusFunction(z, data);
    double phi = 0;
    for (std::uint32_t j = 0; j < n; ++j) {
      vertices.push_back(V(rho * std::sin(phi), rho * std::cos(phi), z));
      phi += dPhi;
    }
    z += zStep;
  }
  const auto vertexCount = static_cast<int>(vertices.size());

  FaceList wall;
  for (std::uint32_t i = 1; i <= bandCount; ++i) AddBand(&wall, i * n, n);
  wall.push_back(0);
  // The wall goes in first and gets its smooth normals before the flat caps are added.
  AddFaceData(vertices.data(), vertexCount, nullptr, 0, wall.data(), true);

  // Caps are flat: each is its own call with the normals +z (0) and -z (1).
  const rm::D3DVECTOR capNormals[2] = {V(0, 0, 1), V(0, 0, -1)};
  // Builds one polygon of n corners, with corner(k) choosing the ring vertex. The vertex array is
  // passed again, so cap indices count from the same start as the wall's.
  auto addCap = [&](std::uint32_t normal, auto corner) {
    FaceList cap{n};
    for (std::uint32_t k = 0; k < n; ++k) {
      cap.push_back(corner(k));
      cap.push_back(normal);
    }
    cap.push_back(0);
    if (meshBuilder)
      lastResult = meshBuilder->AddFaces(static_cast<std::uint32_t>(vertexCount), vertices.data(),
                                         2, capNormals, cap.data());
  };
  if (capStart) addCap(1, [](std::uint32_t k) { return k; });
  // Runs through the last ring backwards, because this cap is seen from the opposite side to the
  // start cap. With one band and n = 8 the corners go from 15 down to 8.
  if (capEnd) addCap(0, [&](std::uint32_t k) { return n * bandCount + n - 1 - k; });

  name = "Solid of revolution";
  return true;
}

bool C3dShape::BuildTube(double x1, double y1, double z1, double r1, bool capStart, double x2,
                         double y2, double z2, double r2, bool capEnd, int sides) {
  // Both this test and the length test come before the build, which would reset the shape.
  if (r1 == 0 && r2 == 0) return false;
  const C3dTriple d(x2 - x1, y2 - y1, z2 - z1);
  const double length = d.Length();
  if (!(length > 0)) return false;
  RadiusLine line{r1, (r2 - r1) / length};
  // The step equals the length, so there is a single band between two rings. The radius line is a
  // local, which is enough because it is only read during this call.
  if (!BuildSolidOfRevolution(0, length, length, capStart, capEnd, LineRadius, &line, sides))
    return false;
  // Placement and name come after the build, which resets the first and sets its own name.
  SetPosition(x1, y1, z1);
  SetDirection(d);
  name = r1 == r2 ? "Tube" : "Cone";
  return true;
}
