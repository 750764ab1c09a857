// Before Qt starts: the platform chosen for each session, and the one line that says what is
// missing when there is nothing to show the game on.
#include "app/window_system.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <ostream>
#include <string>

namespace {

constexpr const char* VARIABLES[] = {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY",
                                     "XDG_SESSION_TYPE"};

struct SessionCase {
  const char* name;
  const char* platform;  // null: unset
  const char* display;
  const char* waylandDisplay;
  const char* problem;         // a part of the line; null: the game starts
  const char* chosenPlatform;  // QT_QPA_PLATFORM afterwards; null: unset
};

void PrintTo(const SessionCase& c, std::ostream* out) {
  *out << c.name;
}

// The environment of one case, put back afterwards.
class WindowSystemTest : public testing::TestWithParam<SessionCase> {
 protected:
  void SetUp() override {
    for (const char* name : VARIABLES) {
      const char* value = std::getenv(name);
      saved[name] = value ? std::optional<std::string>(value) : std::nullopt;
      ::unsetenv(name);
    }
  }
  void TearDown() override {
    for (auto& [name, value] : saved) {
      if (value) {
        ::setenv(name.c_str(), value->c_str(), 1);
      } else {
        ::unsetenv(name.c_str());
      }
    }
  }
  static void Set(const char* name, const char* value) {
    if (value) ::setenv(name, value, 1);
  }

 private:
  std::map<std::string, std::optional<std::string>> saved;
};

TEST_P(WindowSystemTest, ChoosesThePlatformAndSaysWhatIsMissing) {
  const SessionCase& c = GetParam();
  Set("QT_QPA_PLATFORM", c.platform);
  Set("DISPLAY", c.display);
  Set("WAYLAND_DISPLAY", c.waylandDisplay);
  const std::string problem = ChooseWindowSystem();
  if (c.problem == nullptr) {
    EXPECT_EQ(problem, "");
  } else {
    EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
    EXPECT_EQ(problem.find('\n'), std::string::npos) << "one line";
  }
  const char* chosen = std::getenv("QT_QPA_PLATFORM");
  if (c.chosenPlatform == nullptr) {
    EXPECT_EQ(chosen, nullptr);
  } else {
    ASSERT_NE(chosen, nullptr);
    EXPECT_STREQ(chosen, c.chosenPlatform);
  }
}

// Display 987 has no server: nothing here starts one.
INSTANTIATE_TEST_SUITE_P(
    Sessions, WindowSystemTest,
    testing::Values(
        SessionCase{"NoDisplay", nullptr, nullptr, nullptr, "DISPLAY is not set", nullptr},
        SessionCase{"DeadServer", nullptr, ":987", nullptr, "cannot open the X display \":987\"",
                    nullptr},
        SessionCase{"XcbAskedWithoutDisplay", "xcb", nullptr, nullptr, "DISPLAY is not set", "xcb"},
        SessionCase{"WaylandOnly", nullptr, nullptr, "wayland-0", "no XWayland", "xcb"},
        SessionCase{"WaylandWithDeadXWayland", nullptr, ":987", "wayland-0",
                    "cannot open the X display", "xcb"},
        SessionCase{"OffscreenForTests", "offscreen", nullptr, nullptr, nullptr, "offscreen"},
        SessionCase{"WaylandAskedByName", "wayland", nullptr, "wayland-0", nullptr, "wayland"}),
    [](const testing::TestParamInfo<SessionCase>& info) { return info.param.name; });

}  // namespace
