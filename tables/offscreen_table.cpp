/*
 * Draws the table scene into a memory buffer. The stage is bound to the pixels once, each scene
 * the table builds reaches it through the attachment callback, and RenderTable steps and draws on
 * request. Status text and messages are stored for the caller.
 */
#include "tables/offscreen_table.h"

#include "game/rules/state.h"

OffscreenTable::OffscreenTable(std::uint32_t width, std::uint32_t height,
                               const rm::RenderOptions& options)
    : SceneTable([this](C3dScene* scene) { stage.SetScene(scene); }),
      width(width),
      height(height),
      pixels(static_cast<std::size_t>(width) * height) {
  rm::RenderTarget target;
  target.bits = pixels.data();
  target.width = width;
  target.height = height;
  target.pitch = width * 4;
  target.bitsPerPixel = 32;
  target.redMask = 0x00FF0000;
  target.greenMask = 0x0000FF00;
  target.blueMask = 0x000000FF;
  ready = stage.Create(target, rm::D3DCOLOR_MONO, options);
}

OffscreenTable::~OffscreenTable() {
  // The callback uses stage, which is destroyed before the base's dominoTable, so both steps must
  // happen here.
  dominoTable.DestroyScene();
  dominoTable.SetSceneAttachment({});
}

void OffscreenTable::RenderTable() {
  C3dScene* scene = dominoTable.GetScene();
  if (!ready || scene == nullptr) return;
  scene->Move(1.0);
  stage.Render();
}

void OffscreenTable::SetPaneText(int pane, const std::string& text) {
  if (pane == PANE_STATUS) status = text;
}

void OffscreenTable::MessageBox(const std::string& text, unsigned) {
  messages.push_back(text);
}
