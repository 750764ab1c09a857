#pragma once
// The table drawn into memory instead of a window: for tools, tests and benchmarks that look at
// the real table scene without the main frame.
#include <cstdint>
#include <string>
#include <vector>

#include "display/c3d_stage.h"
#include "tables/scene_table.h"

class OffscreenTable : public SceneTable {
 public:
  // A stage on a 32-bit colour buffer of this size, drawing as the options say, showing every
  // table this builds.
  OffscreenTable(std::uint32_t width, std::uint32_t height, const rm::RenderOptions& options);
  // The scene goes before the stage that shows it.
  ~OffscreenTable() override;

  // Steps the scene's motions once and draws the table into `pixels`.
  void RenderTable() override;
  void SetPaneText(int pane, const std::string& text) override;
  void MessageBox(const std::string& text, unsigned type) override;
  void PlaySound(int) override {}

  std::uint32_t Pixel(int x, int y) const { return pixels[y * width + x] & 0xFFFFFF; }

  const std::uint32_t width, height;
  std::vector<std::uint32_t> pixels;  // 0x00RRGGBB, row by row
  C3dStage stage;
  bool ready = false;
  std::string status;
  std::vector<std::string> messages;
};
