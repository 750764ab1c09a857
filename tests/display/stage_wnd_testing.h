#pragma once
// The 3D window on the real table scene, for the tests of CStageWnd: a window of a fixed size
// in a shown widget with the test driver, the table with one domino, and the back buffer read
// and written through a lock.
#include <QImage>
#include <algorithm>
#include <cstdint>

#include "display/stage_wnd.h"
#include "game/rules/state.h"
#include "scene3d/domino_table.h"
#include "tests/display/display_testing.h"

namespace stage_wnd_testing {

// The window's size in logical pixels; the back buffer has the device pixels.
constexpr int WIDTH = 400, HEIGHT = 300;
// Domino [1|2], face up where the start display stands: a centre pip on its +y half.
constexpr int DOMINO = 9;
const C3dTriple AT(0.0, -7.0, 0.0);

// Pixel for pixel, whatever the format and scale an image came with.
inline QImage Plain(QImage image) {
  image = image.convertToFormat(QImage::Format_RGB32);
  image.setDevicePixelRatio(1.0);
  return image;
}

class StageWndTest : public display_testing::DisplayTest {
 protected:
  void SetUp() override {
    FillPipTables();
    widget.resize(WIDTH, HEIGHT);
    ASSERT_TRUE(wnd.Create(&widget, 101, rm::D3DCOLOR_MONO, PLAYER_RENDER_OPTIONS));
    wnd.resize(WIDTH, HEIGHT);
    ASSERT_TRUE(wnd.DisplayUp());
    // The back buffer has the window's device pixels.
    ASSERT_EQ(QSize(wnd.Width(), wnd.Height()), wnd.size() * Ratio());
  }

  void BuildTable() {
    int set = 1;
    table.BuildTableScene(set, 1);
    table.PlaceDomino(DOMINO, g_pipLow[DOMINO], g_pipHigh[DOMINO], AT, 1, false);
  }
  C3dShape* Domino() const { return table.GetShape(DOMINO); }

  // The device pixel under a point of the unturned domino (its own coordinates).
  QPoint Project(float x, float y, float z) {
    int px = 0, py = 0;
    EXPECT_TRUE(wnd.Stage()->ProjectToScreen(
        C3dTriple(static_cast<float>(AT.x) + x, static_cast<float>(AT.y) + y,
                  static_cast<float>(AT.z) + z),
        px, py));
    return {px, py};
  }

  // The back buffer's 32-bit pixels as an image.
  QImage BackBuffer() {
    CDDSurface& back = *wnd.DirectDraw()->backBuffer;
    dd::DDSURFACEDESC desc;
    desc.dwSize = dd::DDSURFACEDESC_SIZE;
    EXPECT_EQ(back.surface->Lock(nullptr, &desc, dd::DDLOCK_WAIT, nullptr), S_OK);
    QImage image(static_cast<int>(desc.dwWidth), static_cast<int>(desc.dwHeight),
                 QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
      const auto* row = reinterpret_cast<const std::uint32_t*>(
          static_cast<const std::uint8_t*>(desc.lpSurface) + y * desc.lPitch);
      for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, 0xFF000000u | row[x]);
    }
    back.surface->Unlock(desc.lpSurface);
    return image;
  }
  void FillBackBuffer(std::uint32_t xrgb) {
    CDDSurface& back = *wnd.DirectDraw()->backBuffer;
    dd::DDSURFACEDESC desc;
    desc.dwSize = dd::DDSURFACEDESC_SIZE;
    ASSERT_EQ(back.surface->Lock(nullptr, &desc, dd::DDLOCK_WAIT, nullptr), S_OK);
    for (dd::DWORD y = 0; y < desc.dwHeight; ++y) {
      auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(desc.lpSurface) +
                                                   y * desc.lPitch);
      std::fill(row, row + desc.dwWidth, xrgb);
    }
    back.surface->Unlock(desc.lpSurface);
  }

  // A real resize to a size the window cannot bring its display up at.
  void BringDisplayDown() {
    driver.devices.clear();
    wnd.resize(WIDTH - 20, HEIGHT - 10);
    ASSERT_FALSE(wnd.DisplayUp());
  }
  void BringDisplayUp() {
    driver.devices = dd_testing::TestDriver().devices;
    wnd.resize(WIDTH, HEIGHT);
    ASSERT_TRUE(wnd.DisplayUp());
  }

  qreal Ratio() const { return wnd.devicePixelRatioF(); }

  CStageWnd wnd;
  CDominoTable table{[this](C3dScene* scene) { wnd.SetScene(scene); }};
};

}  // namespace stage_wnd_testing
