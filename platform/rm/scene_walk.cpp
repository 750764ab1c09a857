/*
 * Flattens a frame tree into draw records and lights, both in camera space. The recursive visit
 * carries the world matrix down the tree, so a frame's place is worked out once for its meshes,
 * lights and children. The records hold plain pointers to mesh data, frame and visual without
 * taking references, so the tree must stay alive and unchanged while they are in use.
 */
#include "platform/rm/scene_walk.h"

#include "platform/rm/matrix_math.h"

namespace rm {
namespace {

LightColor AsSeenBy(D3DCOLORMODEL model, LightColor c) {
  if (model == D3DCOLOR_RGB) return c;
  // The weights add up to 1, so white keeps its strength, while pure red (1, 0, 0) becomes a grey
  // of 0.299.
  const float intensity = 0.299f * c.red + 0.587f * c.green + 0.114f * c.blue;
  return {intensity, intensity, intensity};
}

struct Walk {
  const D3DRMMATRIX4D& worldToView;
  D3DCOLORMODEL colorModel;
  std::vector<DrawRecord>* records;
  LightSet* lights;

  void Visit(Frame& frame, const D3DRMMATRIX4D& world) {
    const D3DRMMATRIX4D toView = Multiply(world, worldToView);
    for (const Ref<Visual>& visual : frame.Visuals())
      if (const MeshBuilder* mesh = visual->AsMeshBuilder())
        records->push_back(
            {&mesh->GetMeshData(), mesh->GetMeshColor(), toView, &frame, visual.Get()});
    for (const Ref<Light>& light : frame.Lights()) {
      const LightColor color = AsSeenBy(colorModel, light->GetLightColor());
      if (light->GetType() == D3DRMLIGHT_AMBIENT) {
        // Ambient lights add up without a limit here; the vertex stage clamps the sum.
        lights->ambient = {lights->ambient.red + color.red, lights->ambient.green + color.green,
                           lights->ambient.blue + color.blue};
        continue;
      }
      // A directional light shines along its frame's z axis.
      D3DVECTOR direction = TransformDirection(Row(world, 2), worldToView);
      // A direction that cannot be normalized, as under a collapsed frame, leaves the light out.
      if (light->GetType() == D3DRMLIGHT_DIRECTIONAL && Normalize(&direction))
        lights->directional.push_back({direction, color});
    }
    for (const Ref<Frame>& child : frame.ChildFrames())
      Visit(*child, Multiply(child->LocalTransform(), world));
  }
};

}  // namespace

const Frame& RootOf(const Frame& frame) {
  const Frame* root = &frame;
  while (root->ParentFrame()) root = root->ParentFrame();
  return *root;
}

int DirectionalLightsUnder(const Frame& root) {
  int count = 0;
  for (const Ref<Light>& light : root.Lights()) count += light->GetType() == D3DRMLIGHT_DIRECTIONAL;
  for (const Ref<Frame>& child : root.ChildFrames()) count += DirectionalLightsUnder(*child);
  return count;
}

// Starting from the root's world transform keeps a subtree where its ancestors put it.
void CollectScene(Frame& root, const D3DRMMATRIX4D& worldToView, D3DCOLORMODEL colorModel,
                  std::vector<DrawRecord>* records, LightSet* lights) {
  Walk{worldToView, colorModel, records, lights}.Visit(root, root.WorldTransform());
}

}  // namespace rm
