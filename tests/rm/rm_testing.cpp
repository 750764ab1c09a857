/*
 * Builds box, sphere and tube meshes from index lists, hangs them on frames, and sets up a stage
 * that renders into a plain pixel array. The shape builders share one pattern: fill a vertex
 * array, write a face list ended by 0, hand both to a new mesh builder and colour it. BuildTable
 * needs a finished Stage, since it takes the engine, camera, root and scene from it. Stage::Draw
 * then renders what hangs under the scene, and Lit gives the colour to expect in a lit pixel.
 */
#include "tests/rm/rm_testing.h"

#include <algorithm>
#include <cmath>

namespace rm_testing {

Ref<rm::MeshBuilder> MakeBox(rm::Engine* engine, D3DVECTOR h, rm::LightColor color) {
  const D3DVECTOR vertices[8] = {{-h.x, -h.y, -h.z}, {-h.x, -h.y, h.z}, {h.x, -h.y, h.z},
                                 {h.x, -h.y, -h.z},  {-h.x, h.y, -h.z}, {-h.x, h.y, h.z},
                                 {h.x, h.y, h.z},    {h.x, h.y, -h.z}};
  const D3DVECTOR normals[6] = {{1, 0, 0},  {0, 1, 0},  {0, 0, 1},
                                {-1, 0, 0}, {0, -1, 0}, {0, 0, -1}};
  // A row is one face: its corner count, then a vertex index and a normal index per corner; the
  // lone 0 ends the list. The first row joins corners 0, 3, 2, 1, all with normal 4, which makes
  // the flat side at y = -h.y.
  const std::uint32_t faces[] = {4, 0, 4, 3, 4, 2, 4, 1, 4,  //
                                 4, 3, 0, 7, 0, 6, 0, 2, 0,  //
                                 4, 4, 1, 5, 1, 6, 1, 7, 1,  //
                                 4, 0, 3, 1, 3, 5, 3, 4, 3,  //
                                 4, 0, 5, 4, 5, 7, 5, 3, 5,  //
                                 4, 2, 2, 6, 2, 5, 2, 1, 2,  //
                                 0};
  Ref<rm::MeshBuilder> mesh;
  engine->CreateMeshBuilder(mesh.Out());
  mesh->AddFaces(8, vertices, 6, normals, faces);
  mesh->SetColorRGB(color.red, color.green, color.blue);
  return mesh;
}

Ref<rm::MeshBuilder> MakeSphere(rm::Engine* engine, float radius, int n, rm::LightColor color) {
  std::vector<D3DVECTOR> vertices{{0, radius, 0}};
  // Half a turn over n serves both angles: theta descends by one step per ring, phi goes round by
  // two per vertex. With n = 16 that is 15 rings of 16 vertices plus two poles, 242 in all.
  const double step = 3.14159265359 / n;
  for (int i = 1; i < n; ++i)
    for (int j = 0; j < n; ++j) {
      const double theta = i * step, phi = 2 * j * step, ring = radius * std::sin(theta);
      vertices.push_back({static_cast<float>(ring * std::sin(phi)),
                          static_cast<float>(radius * std::cos(theta)),
                          static_cast<float>(ring * std::cos(phi))});
    }
  const auto pole = static_cast<std::uint32_t>(vertices.size());
  vertices.push_back({0, -radius, 0});
  const auto un = static_cast<std::uint32_t>(n);
  std::vector<std::uint32_t> faces;
  // With no normals passed, a face is just its count and vertex indices. The remainder closes the
  // ring: for n = 16 and k = 15 the triangle is 16, 1, 0.
  for (std::uint32_t k = 0; k < un; ++k) faces.insert(faces.end(), {3, 1 + k, 1 + (k + 1) % un, 0});
  for (std::uint32_t i = 2; i < un; ++i) {
    // First vertex of ring i, the 1 skipping the top pole, so b - un starts the ring above. For n
    // = 16 and i = 2, b is 17 and the quads join vertices 17-32 to 1-16.
    const std::uint32_t b = 1 + (i - 1) * un;
    for (std::uint32_t k = 0; k < un; ++k)
      faces.insert(faces.end(), {4, b + k, b + (k + 1) % un, b - un + (k + 1) % un, b - un + k});
  }
  const std::uint32_t last = pole - un;
  for (std::uint32_t k = 0; k < un; ++k)
    faces.insert(faces.end(), {3, pole, last + (k + 1) % un, last + k});
  faces.push_back(0);
  Ref<rm::MeshBuilder> mesh;
  engine->CreateMeshBuilder(mesh.Out());
  mesh->AddFaces(static_cast<std::uint32_t>(vertices.size()), vertices.data(), 0, nullptr,
                 faces.data());
  mesh->GenerateNormals();
  mesh->SetColorRGB(color.red, color.green, color.blue);
  return mesh;
}

Ref<rm::MeshBuilder> MakeTube(rm::Engine* engine, float radius, float length, int sides,
                              rm::LightColor color) {
  const auto n = static_cast<std::uint32_t>(sides);
  std::vector<D3DVECTOR> vertices;
  for (float x : {0.0f, length})
    for (std::uint32_t k = 0; k < n; ++k) {
      // The product is already a double when it is divided by n, so k / n is not cut to an
      // integer.
      const double phi = 2 * 3.14159265359 * k / n;
      // The rings of a surface of revolution about z, (r sin, r cos, z), turned to lie along x.
      vertices.push_back({x, static_cast<float>(radius * std::cos(phi)),
                          static_cast<float>(-radius * std::sin(phi))});
    }
  std::vector<std::uint32_t> wall;
  for (std::uint32_t k = 0; k < n; ++k)
    wall.insert(wall.end(), {4, n + k, n + (k + 1) % n, (k + 1) % n, k});
  wall.push_back(0);
  Ref<rm::MeshBuilder> mesh;
  engine->CreateMeshBuilder(mesh.Out());
  mesh->AddFaces(2 * n, vertices.data(), 0, nullptr, wall.data());
  // Must come before the caps are added: the smoothing then sees the walls alone, and the caps
  // bring their own flat normals.
  mesh->GenerateNormals();
  const D3DVECTOR ends[2] = {{-1, 0, 0}, {1, 0, 0}};
  std::vector<std::uint32_t> caps{n};
  for (std::uint32_t k = 0; k < n; ++k) caps.insert(caps.end(), {k, 0});
  caps.push_back(n);
  // The far ring is listed backwards so that this cap faces +x, opposite to the first; with 8
  // sides it runs from 15 down to 8.
  for (std::uint32_t k = 0; k < n; ++k) caps.insert(caps.end(), {2 * n - 1 - k, 1});
  caps.push_back(0);
  mesh->AddFaces(2 * n, vertices.data(), 2, ends, caps.data());
  mesh->SetColorRGB(color.red, color.green, color.blue);
  return mesh;
}

Ref<rm::Frame> AddShape(rm::Engine* engine, rm::Frame* parent, rm::Visual* visual, D3DVECTOR p) {
  Ref<rm::Frame> frame;
  engine->CreateFrame(parent, frame.Out());
  frame->SetPosition(parent, p.x, p.y, p.z);
  // A null visual gives an empty frame, still placed under parent.
  if (visual) frame->AddVisual(visual);
  return frame;
}

// The device draws straight into pixels, so that vector must not be resized while the stage is in
// use. The fill value marks pixels that nothing has written yet.
Stage::Stage(std::uint32_t width, std::uint32_t height, float field, rm::D3DCOLORMODEL model)
    : width(width), height(height), pixels(std::size_t{width} * height, 0xDEADBEEF) {
  rm::Direct3DRMCreate(engine.Out());
  const rm::RenderTarget target{pixels.data(), width, height, width * 4, 32};
  engine->CreateDeviceFromD3D(&target, model, device.Out());
  engine->CreateFrame(nullptr, root.Out());
  engine->CreateFrame(root.Get(), camera.Out());
  engine->CreateFrame(root.Get(), scene.Out());
  engine->CreateLightRGB(rm::D3DRMLIGHT_AMBIENT, AMBIENT, AMBIENT, AMBIENT, ambient.Out());
  engine->CreateLightRGB(rm::D3DRMLIGHT_DIRECTIONAL, DIRECTIONAL, DIRECTIONAL, DIRECTIONAL,
                         directional.Out());
  scene->AddLight(ambient.Get());
  // The directional light has a frame of its own, so turning lightFrame changes its direction
  // without moving the scene.
  engine->CreateFrame(scene.Get(), lightFrame.Out());
  lightFrame->AddLight(directional.Get());
  root->SetSceneBackground(0xFF102030);
  engine->CreateViewport(device.Get(), camera.Get(), 0, 0, width, height, viewport.Out());
  viewport->SetBack(5000);
  viewport->SetField(field);
}

void Stage::Draw() {
  viewport->Clear();
  viewport->Render(scene.Get());
  device->Update();
}

Table BuildTable(Stage* stage, int dominoCount) {
  rm::Engine* engine = stage->engine.Get();
  stage->camera->SetPosition(stage->root.Get(), 0, -12.2f, -10);
  stage->camera->SetOrientation(stage->root.Get(), 0, 0.5f, 1, 0, 0.8f, -0.4f);
  const rm::LightColor white{1, 1, 1};
  // One body, one pip and one bar mesh are shared by all the dominoes, so recolouring one of them
  // changes every domino.
  auto body = MakeBox(engine, {0.5f, 1, 0.2f}, {0, 0.5f, 0});
  auto pip = MakeSphere(engine, 0.095f, 16, white);
  auto bar = MakeTube(engine, 0.05f, 0.7f, 8, white);
  const float pipAt[6][2] = {{-0.28f, 0.27f},  {0.28f, -0.27f}, {0.28f, 0.27f},
                             {-0.28f, -0.27f}, {0.28f, 0},      {-0.28f, 0}};
  Table table;
  for (int i = 0; i < dominoCount; ++i) {
    // Seven columns 3 apart and four rows 4 apart: i = 9 lands in column 2, row 1, at (-3, -2).
    // After 28 dominoes the places repeat, and i = 28 lies on i = 0.
    const D3DVECTOR at{-9.0f + 3.0f * static_cast<float>(i % 7),
                       -6.0f + 4.0f * static_cast<float>(i / 7 % 4), 19};
    Ref<rm::Frame> domino = AddShape(engine, stage->scene.Get(), body.Get(), at);
    table.bars.push_back(AddShape(engine, domino.Get(), bar.Get(), {-0.35f, 0, -0.19f}));
    // Positions are relative to the domino, so its pips move with it. Domino d owns pips 12 * d to
    // 12 * d + 11, the half at positive y first. Centred at z = -0.17 with radius 0.095, a pip
    // stands 0.065 out of the face at z = -0.2.
    for (float half : {0.5f, -0.5f})
      for (const auto& p : pipAt)
        table.pips.push_back(
            AddShape(engine, domino.Get(), pip.Get(), {p[0], half + p[1], -0.17f}));
    table.dominoes.push_back(domino);
  }
  return table;
}

std::uint32_t Lit(rm::LightColor mesh, float light) {
  const float l = std::min(light, 1.0f);
  // The conversion drops the fraction: white at light 0.5 gives 127 per channel, 0x7F7F7F. Only
  // light is capped, so mesh channels must lie in 0 to 1 to stay within their eight bits.
  auto channel = [&](float c) { return static_cast<std::uint32_t>(c * 255.0f * l); };
  return channel(mesh.red) << 16 | channel(mesh.green) << 8 | channel(mesh.blue);
}

}  // namespace rm_testing
