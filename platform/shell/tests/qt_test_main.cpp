// The widget tests need one QApplication for the whole run. ctest runs them on Qt's offscreen
// platform; so does every other run (test discovery at build time, a run by hand), since these
// tests never need a real screen.
#include <gtest/gtest.h>

#include <QtWidgets/QApplication>
#include <cstdlib>

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
