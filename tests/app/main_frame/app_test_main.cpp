// The main frame tests run the real application object, one per process, on Qt's offscreen
// platform; each test starts the program again with InitInstance.
#include <gtest/gtest.h>

#include "tests/app/main_frame/main_frame_testing.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  CDominoApp app(argc, argv);
  // Exit closes the window in some tests; the next test starts the program again.
  QApplication::setQuitOnLastWindowClosed(false);
  MainFrameTest::app = &app;
  return RUN_ALL_TESTS();
}
