#pragma once
// A fixture with the test driver installed, a shown widget and a CDirectDraw set up on it.
#include <gtest/gtest.h>

#include <QWidget>
#include <memory>

#include "display/ddraw.h"
#include "display/direct3d.h"
#include "platform/core/clock.h"
#include "tests/dd/dd_testing.h"

namespace display_testing {

class DisplayTest : public ::testing::Test {
 protected:
  DisplayTest() {
    widget.setGeometry(60, 40, 32, 24);
    widget.show();
  }
  // Opens and sets up a window-sized chain on a display of `bits` bits per pixel.
  void SetUpDisplay(dd::DWORD bits, bool rgb555 = false) {
    driver.mode = {bits, rgb555, 800, 600};
    draw = std::make_unique<CDirectDraw>();
    ASSERT_TRUE(draw->Open());
    ASSERT_TRUE(draw->SetUpWindow(&widget, 32, 24));
  }
  dd::DDSURFACEDESC LockBack() {
    dd::DDSURFACEDESC desc;
    desc.dwSize = dd::DDSURFACEDESC_SIZE;
    EXPECT_EQ(draw->backBuffer->surface->Lock(nullptr, &desc, dd::DDLOCK_WAIT, nullptr), S_OK);
    return desc;
  }
  void UnlockBack(const dd::DDSURFACEDESC& desc) {
    draw->backBuffer->surface->Unlock(desc.lpSurface);
  }

  dd_testing::TestDriver driver;
  dd::ScopedDriver scoped{&driver};
  core::FakeClock clock{5000};
  core::ScopedTickSource tick{&clock};
  QWidget widget;
  std::unique_ptr<CDirectDraw> draw;
};

}  // namespace display_testing
