#pragma once
// Scenes for the engine's tests: meshes built like the game's shapes and a small stage
// (root frame, camera, scene, lights) drawing into a 32-bit target owned by the test.
#include <cstdint>
#include <vector>

#include "platform/rm/rm.h"

namespace rm_testing {

using rm::D3DVECTOR;
using rm::Ref;

// A box centred on the origin with flat faces, corners clockwise from outside.
Ref<rm::MeshBuilder> MakeBox(rm::Engine* engine, D3DVECTOR half, rm::LightColor color);
// A sphere about the origin, poles on y, with generated normals.
Ref<rm::MeshBuilder> MakeSphere(rm::Engine* engine, float radius, int bands, rm::LightColor color);
// A capped tube of the given radius along x from 0 to length, smooth walls and flat caps.
Ref<rm::MeshBuilder> MakeTube(rm::Engine* engine, float radius, float length, int sides,
                              rm::LightColor color);
// A frame under parent at position (relative to parent) showing the visual.
Ref<rm::Frame> AddShape(rm::Engine* engine, rm::Frame* parent, rm::Visual* visual,
                        D3DVECTOR position);

// Root "stage" frame with a camera at the origin looking along +z and a scene frame holding an
// ambient and a directional light (shining along +z, onto faces that look at the camera).
struct Stage {
  static constexpr float AMBIENT = 0.2f;
  static constexpr float DIRECTIONAL = 0.6f;

  explicit Stage(std::uint32_t width = 64, std::uint32_t height = 64, float field = 0.5f,
                 rm::D3DCOLORMODEL model = rm::D3DCOLOR_RGB);

  // Clear, render the scene, update.
  void Draw();
  std::uint32_t Pixel(int x, int y) const {
    return pixels[static_cast<std::size_t>(y) * width + x];
  }

  std::uint32_t width, height;
  std::vector<std::uint32_t> pixels;
  Ref<rm::Engine> engine;
  Ref<rm::Device> device;
  Ref<rm::Frame> root, camera, scene, lightFrame;
  Ref<rm::Light> ambient, directional;
  Ref<rm::Viewport> viewport;
};

// The game's table as it is drawn: dominoes (a 1 x 2 x 0.4 body at z = 19) in rows across the
// table, each with a centre bar and the twelve pips of the double six, seen by the table's
// camera at (0, -12.2, -10) looking along (0, 0.5, 1).
struct Table {
  std::vector<Ref<rm::Frame>> dominoes;
  std::vector<Ref<rm::Frame>> bars;  // one per domino
  std::vector<Ref<rm::Frame>> pips;  // twelve per domino, in domino order
};
Table BuildTable(Stage* stage, int dominoCount);

// The packed 0x00RRGGBB colour of a mesh colour lit by light (clamped to 1), as the renderer
// rounds it.
std::uint32_t Lit(rm::LightColor mesh, float light);

}  // namespace rm_testing
