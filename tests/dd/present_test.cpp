// Blits onto the primary surface: the back buffer's pixels presented into the clipper's widget,
// clipped to it, through the palette on 8-bit displays, and paced to the display frame.
#include <gtest/gtest.h>

#include <QBackingStore>
#include <QCoreApplication>
#include <QRect>
#include <QWidget>
#include <QWindow>
#include <cstring>

#include "platform/core/clock.h"
#include "platform/dd/direct3d.h"
#include "platform/dd/direct_draw.h"
#include "platform/dd/present.h"
#include "tests/dd/dd_testing.h"

namespace {

using namespace dd;

class PresentTest : public ::testing::Test {
 protected:
  void Open(DisplayMode mode, QSize size = {40, 30}) {
    driver.mode = mode;
    ASSERT_EQ(DirectDrawCreate(nullptr, draw.Out(), nullptr), S_OK);
    ASSERT_EQ(draw->SetCooperativeLevel(&widget, DDSCL_NORMAL), S_OK);
    DDSURFACEDESC desc;
    desc.dwSize = DDSURFACEDESC_SIZE;
    desc.dwFlags = DDSD_CAPS;
    desc.ddsCaps.dwCaps = DDSCAPS_PRIMARYSURFACE;
    ASSERT_EQ(draw->CreateSurface(&desc, primary.Out(), nullptr), S_OK);
    desc.dwFlags = DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT;
    desc.dwWidth = static_cast<DWORD>(size.width());
    desc.dwHeight = static_cast<DWORD>(size.height());
    desc.ddsCaps.dwCaps = DDSCAPS_OFFSCREENPLAIN | DDSCAPS_3DDEVICE;
    ASSERT_EQ(draw->CreateSurface(&desc, back.Out(), nullptr), S_OK);
    ASSERT_EQ(draw->CreateClipper(0, clipper.Out(), nullptr), S_OK);
    ASSERT_EQ(clipper->SetHWnd(0, &widget), S_OK);
    ASSERT_EQ(primary->SetClipper(clipper.Get()), S_OK);
  }
  void SetUp() override {
    widget.setGeometry(100, 50, 40, 30);
    widget.show();
  }
  // Pixel (x, y) of the back buffer gets value(x, y), in the surface's own pixel size.
  template <class Value>
  void Paint(Value value) {
    DDSURFACEDESC desc;
    desc.dwSize = DDSURFACEDESC_SIZE;
    ASSERT_EQ(back->Lock(nullptr, &desc, DDLOCK_WAIT, nullptr), S_OK);
    const DWORD bytes = desc.ddpfPixelFormat.dwRGBBitCount / 8;
    for (DWORD y = 0; y < desc.dwHeight; ++y)
      for (DWORD x = 0; x < desc.dwWidth; ++x) {
        std::uint32_t pixel = value(x, y);
        std::memcpy(static_cast<std::uint8_t*>(desc.lpSurface) + y * desc.lPitch + x * bytes,
                    &pixel, bytes);
      }
    back->Unlock(desc.lpSurface);
  }
  HRESULT PresentAll() {
    RECT screen = ScreenRectOf(&widget);
    return primary->Blt(&screen, back.Get(), nullptr, DDBLT_WAIT, nullptr);
  }

  dd_testing::TestDriver driver;
  ScopedDriver scoped{&driver};
  core::FakeClock clock{1000};
  core::ScopedTickSource tick{&clock};
  QWidget widget;
  Ref<DirectDraw> draw;
  Ref<Surface> primary, back;
  Ref<Clipper> clipper;
};

std::uint32_t Xrgb(DWORD x, DWORD y) {
  return (x * 6) << 16 | (y * 8) << 8 | ((x + y) & 0xFF);
}

TEST_F(PresentTest, TheWidgetShowsTheBackBuffersPixels) {
  Open({32, false, 800, 600});
  Paint(Xrgb);
  ASSERT_EQ(PresentAll(), S_OK);
  QImage kept = PresentedPicture(&widget);
  ASSERT_EQ(kept.size(), QSize(40, 30));
  QImage shown = widget.grab().toImage();
  for (auto [x, y] : {std::pair{0, 0}, {39, 0}, {17, 11}, {39, 29}}) {
    EXPECT_EQ(kept.pixel(x, y), 0xFF000000u | Xrgb(x, y)) << x << "," << y;
    EXPECT_EQ(shown.pixel(x, y), 0xFF000000u | Xrgb(x, y)) << x << "," << y;
  }
}

// The widget's paint reads the back buffer itself: what the renderer writes (through its
// render target, without a lock) shows at the next paint, also after a present of a part of
// it. Whoever locks the surface may write, and a surface may go: the widget keeps a copy of
// the presented picture first.
// A large picture goes into the window's backing store on several threads, row by row: the
// window's own pixels (its backing store) show the back buffer exactly, for a widget
// placed inside its window, after a present of all of it and after a present of a part, which
// leaves the rest of the window as it was although all of the back buffer changed.
TEST_F(PresentTest, ALargePresentShowsEveryPixelInTheWindowAndNoMore) {
  QWidget window;
  window.setGeometry(0, 0, 1030, 620);
  widget.setParent(&window);
  struct Unparent {
    QWidget& child;
    ~Unparent() { child.setParent(nullptr); }
  } unparent{widget};
  widget.setGeometry(13, 7, 1000, 600);
  window.show();
  // Qt paints only into an exposed window; the offscreen platform exposes it through an event.
  for (int i = 0; i < 1000 && !window.windowHandle()->isExposed(); ++i)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  ASSERT_TRUE(window.windowHandle()->isExposed());
  Open({32, false, 1280, 1024}, widget.size());
  const auto first = [](DWORD x, DWORD y) -> std::uint32_t {
    return (x & 0xFF) << 16 | (y & 0xFF) << 8 | ((x >> 8) + (y >> 8) * 4);
  };
  const auto second = [](DWORD x, DWORD y) -> std::uint32_t { return (x * y) & 0xFFFFFF; };
  // The window's backing store, where its widgets paint.
  const auto windowPixels = [&] {
    QPaintDevice* store = window.backingStore()->paintDevice();
    return store->devType() == QInternal::Image
               ? static_cast<QImage*>(store)->copy(13, 7, 1000, 600)
               : QImage();
  };
  Paint(first);
  ASSERT_EQ(PresentAll(), S_OK);
  const QRect part(100, 50, 800, 400);  // 1.28 MB
  const QImage all = windowPixels();
  ASSERT_EQ(all.size(), QSize(1000, 600));
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 1000; ++x)
      ASSERT_EQ(all.pixel(x, y), 0xFF000000u | first(x, y)) << x << "," << y;
  // The renderer writes all of the back buffer without a lock, and presents a part of it.
  Ref<Direct3DDevice> device;
  ASSERT_EQ(back->QueryInterface(driver.devices.front().guid, device.Out()), S_OK);
  rm::RenderTarget target;
  ASSERT_EQ(device->GetRenderTarget(&target), S_OK);
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 1000; ++x)
      reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target.bits) +
                                       y * target.pitch)[x] = second(x, y);
  RECT from{part.left(), part.top(), part.right() + 1, part.bottom() + 1};
  const RECT screen = ScreenRectOf(&widget);
  RECT dest{screen.left + from.left, screen.top + from.top, screen.left + from.right,
            screen.top + from.bottom};
  clock.Advance(100);
  ASSERT_EQ(primary->Blt(&dest, back.Get(), &from, DDBLT_WAIT, nullptr), S_OK);
  const QImage shown = windowPixels();
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 1000; ++x)
      ASSERT_EQ(shown.pixel(x, y), 0xFF000000u | (part.contains(x, y) ? second(x, y) : first(x, y)))
          << x << "," << y;
}

TEST_F(PresentTest, AWholeWidgetPresentShowsTheSurfaceItselfUntilItIsLockedOrGone) {
  Open({32, false, 800, 600});
  Paint(Xrgb);
  ASSERT_EQ(PresentAll(), S_OK);
  Ref<Direct3DDevice> device;
  ASSERT_EQ(back->QueryInterface(driver.devices.front().guid, device.Out()), S_OK);
  rm::RenderTarget target;
  ASSERT_EQ(device->GetRenderTarget(&target), S_OK);
  auto pixelAt = [&](int x, int y) -> std::uint32_t& {
    return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target.bits) +
                                            y * target.pitch)[x];
  };
  pixelAt(5, 5) = 0x00FF00;
  EXPECT_EQ(widget.grab().toImage().pixel(5, 5), qRgb(0, 255, 0));

  Paint([](DWORD, DWORD) -> std::uint32_t { return 0xFF0000; });
  for (const QImage& shown : {PresentedPicture(&widget), widget.grab().toImage()}) {
    EXPECT_EQ(shown.pixel(5, 5), qRgb(0, 255, 0));
    EXPECT_EQ(shown.pixel(6, 6), 0xFF000000u | Xrgb(6, 6));
  }
  clock.Advance(100);
  ASSERT_EQ(PresentAll(), S_OK);
  EXPECT_EQ(widget.grab().toImage().pixel(6, 6), qRgb(255, 0, 0));

  // A present of a part, where the widget shows it already, keeps showing the surface itself.
  RECT part{0, 0, 10, 10};
  RECT screenPart = ScreenRectOf(&widget);
  screenPart.right = screenPart.left + 10;
  screenPart.bottom = screenPart.top + 10;
  clock.Advance(100);
  ASSERT_EQ(primary->Blt(&screenPart, back.Get(), &part, DDBLT_WAIT, nullptr), S_OK);
  pixelAt(30, 20) = 0x00FF00;
  EXPECT_EQ(widget.grab().toImage().pixel(30, 20), qRgb(0, 255, 0));

  pixelAt(6, 6) = 0x0000FF;
  device = nullptr;
  back = nullptr;
  for (const QImage& shown : {PresentedPicture(&widget), widget.grab().toImage()}) {
    EXPECT_EQ(shown.pixel(6, 6), qRgb(0, 0, 255));
    EXPECT_EQ(shown.pixel(30, 20), qRgb(0, 255, 0));
    EXPECT_EQ(shown.pixel(31, 20), qRgb(255, 0, 0));
  }
}

// A blit into the surface that the widget shows writes its memory as a lock does: the widget
// keeps showing the presented picture until the next present.
TEST_F(PresentTest, ABlitIntoTheSurfaceShownLeavesThePresentedPictureShown) {
  Open({32, false, 800, 600});
  DDSURFACEDESC desc;
  desc.dwSize = DDSURFACEDESC_SIZE;
  ASSERT_EQ(back->GetSurfaceDesc(&desc), S_OK);
  desc.ddsCaps.dwCaps = DDSCAPS_OFFSCREENPLAIN;
  Ref<Surface> red;
  ASSERT_EQ(draw->CreateSurface(&desc, red.Out(), nullptr), S_OK);
  desc.dwSize = DDSURFACEDESC_SIZE;
  ASSERT_EQ(red->Lock(nullptr, &desc, DDLOCK_WAIT, nullptr), S_OK);
  for (DWORD y = 0; y < desc.dwHeight; ++y)
    for (DWORD x = 0; x < desc.dwWidth; ++x)
      reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(desc.lpSurface) +
                                       y * desc.lPitch)[x] = 0xFF0000;
  red->Unlock(desc.lpSurface);

  Paint(Xrgb);
  ASSERT_EQ(PresentAll(), S_OK);
  RECT part{0, 0, 20, 30};
  ASSERT_EQ(back->Blt(&part, red.Get(), &part, DDBLT_WAIT, nullptr), S_OK);
  for (const QImage& shown : {PresentedPicture(&widget), widget.grab().toImage()}) {
    EXPECT_EQ(shown.pixel(6, 6), 0xFF000000u | Xrgb(6, 6));
    EXPECT_EQ(shown.pixel(30, 6), 0xFF000000u | Xrgb(30, 6));
  }
  clock.Advance(100);
  ASSERT_EQ(PresentAll(), S_OK);
  const QImage shown = widget.grab().toImage();
  EXPECT_EQ(shown.pixel(6, 6), qRgb(255, 0, 0));
  EXPECT_EQ(shown.pixel(30, 6), 0xFF000000u | Xrgb(30, 6));
}

TEST_F(PresentTest, SixteenBitPixelsAreShownInTheirColours) {
  Open({16, false, 800, 600});
  Paint([](DWORD x, DWORD) -> std::uint32_t { return x < 20 ? 0xF800 : 0x001F; });
  ASSERT_EQ(PresentAll(), S_OK);
  QImage kept = PresentedPicture(&widget);
  EXPECT_EQ(kept.pixel(3, 3), qRgb(255, 0, 0));
  EXPECT_EQ(kept.pixel(30, 3), qRgb(0, 0, 255));
}

TEST_F(PresentTest, EightBitIndicesAreShownThroughThePrimarysPalette) {
  Open({8, false, 800, 600});
  Paint([](DWORD x, DWORD) -> std::uint32_t { return x; });
  ASSERT_EQ(PresentAll(), S_OK);
  // Without a palette of its own, the screen shows the system colours.
  const PALETTEENTRY system = dd_testing::SystemColor(12);
  EXPECT_EQ(PresentedPicture(&widget).pixel(12, 5), qRgb(system.red, system.green, system.blue));

  PALETTEENTRY entries[256] = {};
  entries[12] = {10, 20, 30, 0};
  Ref<Palette> palette;
  ASSERT_EQ(draw->CreatePalette(DDPCAPS_8BIT | DDPCAPS_INITIALIZE, entries, palette.Out(), nullptr),
            S_OK);
  ASSERT_EQ(primary->SetPalette(palette.Get()), S_OK);
  clock.Advance(100);
  ASSERT_EQ(PresentAll(), S_OK);
  EXPECT_EQ(PresentedPicture(&widget).pixel(12, 5), qRgb(10, 20, 30));
}

TEST_F(PresentTest, APartlyOutsideDestinationIsClippedToTheWidget) {
  Open({32, false, 800, 600});
  Paint(Xrgb);
  ASSERT_EQ(PresentAll(), S_OK);
  Paint([](DWORD, DWORD) -> std::uint32_t { return 0x00FF00; });
  RECT screen = ScreenRectOf(&widget);
  RECT shifted{screen.left + 30, screen.top + 20, screen.left + 70, screen.top + 50};
  clock.Advance(100);
  ASSERT_EQ(primary->Blt(&shifted, back.Get(), nullptr, DDBLT_WAIT, nullptr), S_OK);
  QImage kept = PresentedPicture(&widget);
  EXPECT_EQ(kept.size(), QSize(40, 30));
  EXPECT_EQ(kept.pixel(35, 25), qRgb(0, 255, 0));
  EXPECT_EQ(kept.pixel(29, 25), 0xFF000000u | Xrgb(29, 25));
  EXPECT_EQ(kept.pixel(35, 19), 0xFF000000u | Xrgb(35, 19));
}

TEST_F(PresentTest, NoPresentWithoutAWidget) {
  Open({32, false, 800, 600});
  Ref<Surface> bare;
  DDSURFACEDESC desc;
  desc.dwSize = DDSURFACEDESC_SIZE;
  desc.dwFlags = DDSD_CAPS;
  desc.ddsCaps.dwCaps = DDSCAPS_PRIMARYSURFACE;
  ASSERT_EQ(draw->CreateSurface(&desc, bare.Out(), nullptr), S_OK);
  RECT screen = ScreenRectOf(&widget);
  EXPECT_EQ(bare->Blt(&screen, back.Get(), nullptr, DDBLT_WAIT, nullptr), DDERR_NOCLIPPERATTACHED);
  {
    QWidget gone;
    clipper->SetHWnd(0, &gone);
  }
  EXPECT_EQ(PresentAll(), DDERR_NOHWND);
  RECT larger{screen.left, screen.top, screen.right + 1, screen.bottom};
  clipper->SetHWnd(0, &widget);
  EXPECT_EQ(primary->Blt(&larger, back.Get(), nullptr, DDBLT_WAIT, nullptr), DDERR_NOSTRETCHHW);
  EXPECT_TRUE(PresentedPicture(&widget).isNull());
}

// One present per display frame, as on vertical sync: 60 presents in a row take one second,
// not 60 x 17 ms.
TEST_F(PresentTest, PresentsArePacedToOnePerDisplayFrame) {
  Open({32, false, 800, 600});
  ASSERT_EQ(PresentAll(), S_OK);  // after whatever came before: it may wait
  ASSERT_EQ(PresentAll(), S_OK);  // now at the start of a frame
  const std::uint32_t start = clock.Now();
  for (int n = 0; n < 60; ++n) ASSERT_EQ(PresentAll(), S_OK);
  EXPECT_EQ(clock.Now() - start, 1000u);

  // Part of a frame later, a present waits for the rest of it only.
  clock.Advance(5);
  std::uint64_t before = clock.Slept();
  ASSERT_EQ(PresentAll(), S_OK);
  const std::uint32_t waited = static_cast<std::uint32_t>(clock.Slept() - before);
  EXPECT_TRUE(waited == 11 || waited == 12) << waited;
  // A frame or more later it does not wait at all.
  clock.Advance(17);
  before = clock.Slept();
  ASSERT_EQ(PresentAll(), S_OK);
  EXPECT_EQ(clock.Slept(), before);
}

// Each widget is paced on its own: a present into one does not hold back another's in the same
// display frame, and the next present into the first still waits for the next frame.
TEST_F(PresentTest, EachWidgetIsPacedOnItsOwn) {
  Open({32, false, 800, 600});
  ASSERT_EQ(PresentAll(), S_OK);
  QWidget other;
  other.setGeometry(200, 50, 40, 30);
  other.show();
  ASSERT_EQ(clipper->SetHWnd(0, &other), S_OK);
  const RECT there = ScreenRectOf(&other);
  const std::uint64_t before = clock.Slept();
  ASSERT_EQ(primary->Blt(&there, back.Get(), nullptr, DDBLT_WAIT, nullptr), S_OK);
  EXPECT_EQ(clock.Slept(), before);
  EXPECT_FALSE(PresentedPicture(&other).isNull());
  ASSERT_EQ(clipper->SetHWnd(0, &widget), S_OK);
  ASSERT_EQ(PresentAll(), S_OK);
  EXPECT_GT(clock.Slept(), before);
}

}  // namespace
