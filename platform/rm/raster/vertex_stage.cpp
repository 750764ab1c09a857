#include "platform/rm/raster/vertex_stage.h"

#include <algorithm>
#include <cmath>

#include "platform/rm/light.h"
#include "platform/rm/matrix_math.h"
#include "platform/rm/raster/triangle_setup.h"

namespace rm {
namespace {

// Lighting is done in mesh coordinates: with M the mesh-to-camera rotation part, a normal n
// shows in camera space as n * inverse(M)^T, so n' . l = n . (l * inverse(M)). When M is not
// rigid, n' is also scaled back to unit length.
struct MeshLights {
  D3DVECTOR towards[MAX_DIRECTIONAL_LIGHTS];  // to each light, in mesh coordinates
  LightColor color[MAX_DIRECTIONAL_LIGHTS];
  int count = 0;
  bool rigid = true;
  D3DRMMATRIX4D inverse;
};

MeshLights ToMesh(const DrawRecord& record, const LightSet& lights) {
  MeshLights m;
  if (!AffineInverse(record.modelToView, &m.inverse)) m.inverse = IDENTITY_MATRIX;
  m.rigid = IsRigid(record.modelToView, 1e-4f);
  for (const DirectionalLight& light : lights.directional) {
    // Frames refuse more lights than this, so none is ever left out here.
    if (m.count == MAX_DIRECTIONAL_LIGHTS) break;
    m.towards[m.count] = TransformDirection(light.direction * -1.0f, m.inverse);
    m.color[m.count] = light.color;
    ++m.count;
  }
  return m;
}

}  // namespace

void ProcessVertices(const DrawRecord& record, const LightSet& lights, bool lit,
                     const Projection& projection, const ClipVolume& volume,
                     std::uint32_t planeMask, std::vector<StageVertex>* out) {
  const MeshData& mesh = *record.mesh;
  const MeshLights meshLights = ToMesh(record, lights);
  const float r = record.color.red * 255.0f, g = record.color.green * 255.0f,
              b = record.color.blue * 255.0f;
  out->resize(mesh.positions.size());
  for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
    StageVertex& v = (*out)[i];
    v.view = TransformPoint(mesh.positions[i], record.modelToView);
    v.outcode = planeMask ? volume.Outcode(v.view, planeMask) : 0;
    if (v.outcode == 0) {
      const float invZ = 1.0f / v.view.z;
      const RasterVertex snapped =
          Snap({projection.ScreenX(v.view, invZ), projection.ScreenY(v.view, invZ), invZ, 0, 0, 0});
      v.screen.x = snapped.x;
      v.screen.y = snapped.y;
      v.screen.invZ = invZ;
    }
    if (!lit) {
      v.screen.red = r, v.screen.green = g, v.screen.blue = b;
      continue;
    }
    const D3DVECTOR n = mesh.normals[i];
    float unit = 1.0f;
    if (!meshLights.rigid) {
      const D3DRMMATRIX4D& inv = meshLights.inverse;
      const float length = Length({Dot(Row(inv, 0), n), Dot(Row(inv, 1), n), Dot(Row(inv, 2), n)});
      unit = length > 0 ? 1.0f / length : 0.0f;
    }
    LightColor sum = lights.ambient;
    for (int l = 0; l < meshLights.count; ++l) {
      const float diffuse = Dot(n, meshLights.towards[l]) * unit;
      if (diffuse > 0) {
        sum.red += diffuse * meshLights.color[l].red;
        sum.green += diffuse * meshLights.color[l].green;
        sum.blue += diffuse * meshLights.color[l].blue;
      }
    }
    v.screen.red = r * std::min(sum.red, 1.0f);
    v.screen.green = g * std::min(sum.green, 1.0f);
    v.screen.blue = b * std::min(sum.blue, 1.0f);
  }
}

}  // namespace rm
