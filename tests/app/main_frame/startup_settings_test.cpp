// The settings as start-up leaves them: the defaults without a file, the speed as a
// step held between 0.1 and 1.0, a domino set outside 1..6 corrected, the rest kept as read.
#include <cmath>
#include <limits>
#include <ostream>

#include "app/settings.h"
#include "game/rules/state.h"
#include "tables/offscreen_table.h"
#include "tests/app/main_frame/main_frame_testing.h"

namespace {

struct SettingsCase {
  const char* name;
  const char* file;  // null: no settings file
  double moveStep;
  int dominoSet;
  int backgroundChoice;
  int soundOn;
  bool antialias = true;
};

// Test names show the case by its name, not its bytes.
void PrintTo(const SettingsCase& c, std::ostream* os) {
  *os << c.name;
}

class StartupSettingsTest : public MainFrameTest,
                            public testing::WithParamInterface<SettingsCase> {};

TEST_P(StartupSettingsTest, StartUpReadsAndCorrects) {
  const SettingsCase& c = GetParam();
  if (c.file != nullptr) {
    ASSERT_NO_FATAL_FAILURE(WriteSettings(c.file));
  }
  ASSERT_NO_FATAL_FAILURE(Start());
  EXPECT_DOUBLE_EQ(g_moveStep, c.moveStep);
  EXPECT_EQ(g_dominoSet, c.dominoSet);
  EXPECT_EQ(g_backgroundChoice, c.backgroundChoice);
  EXPECT_EQ(g_soundOn, c.soundOn);
  ASSERT_NE(frame->stageWnd.Stage(), nullptr);
  const rm::RenderOptions& drawing = frame->stageWnd.Stage()->device.device->GetRenderOptions();
  EXPECT_EQ(drawing.antialias, c.antialias);
  // The start display: the double six on black, turning until a deal.
  EXPECT_EQ(g_gameMode, 0);
  EXPECT_EQ(g_playerTurn, 0);
  EXPECT_NE(frame->dominoTable.GetScene(), nullptr);
}

const SettingsCase CASES[] = {
    {"NoFile", nullptr, 0.5, 1, 1, 1},
    {"EmptySection", "[pivra]\n", 0.5, 1, 1, 1},
    {"SpeedTen", "[pivra]\nspeed=10\n", 1.0, 1, 1, 1},
    {"SpeedTwelve", "[pivra]\nspeed=12\n", 1.0, 1, 1, 1},
    {"SpeedZero", "[pivra]\nspeed=0\n", 0.1, 1, 1, 1},
    {"SpeedNoNumber", "[pivra]\nspeed=abc\n", 0.1, 1, 1, 1},
    {"SpeedSevenAndAHalf", "[pivra]\nspeed=7.5\n", 0.75, 1, 1, 1},
    {"SpeedFivePoint", "[pivra]\nspeed=5.\n", 0.5, 1, 1, 1},
    {"SpeedTwoSigns", "[pivra]\nspeed=--5\n", 0.1, 1, 1, 1},
    {"SpeedOverflows", "[pivra]\nspeed=1e999\n", 1.0, 1, 1, 1},
    {"SpeedNotANumber", "[pivra]\nspeed=nan\n", 0.1, 1, 1, 1},
    {"DominoSetZero", "[pivra]\ndomset=0\n", 0.5, 1, 1, 1},
    {"DominoSetSeven", "[pivra]\ndomset=7\n", 0.5, 1, 1, 1},
    {"DominoSetSix", "[pivra]\ndomset=6\n", 0.5, 6, 1, 1},
    {"BackgroundNine", "[pivra]\nbkcolor=9\n", 0.5, 1, 9, 1},
    {"SoundOff", "[pivra]\nsound=0\n", 0.5, 1, 1, 0},
    {"AntialiasOff", "[pivra]\nantialias=0\n", 0.5, 1, 1, 1, false},
    {"AntialiasOn", "[pivra]\nantialias=1\n", 0.5, 1, 1, 1, true},
    {"OtherSection", "[other]\nspeed=10\ndomset=6\n", 0.5, 1, 1, 1},
};

INSTANTIATE_TEST_SUITE_P(Settings, StartupSettingsTest, testing::ValuesIn(CASES),
                         [](const testing::TestParamInfo<SettingsCase>& info) {
                           return std::string(info.param.name);
                         });

// What pivra.ini says goes to the main frame's 3D window only: a table made after start-up
// draws as its maker asks, whichever way the file set the game.
TEST_F(MainFrameTest, TheDrawingSettingsReachOnlyTheMainFramesWindow) {
  for (const bool antialias : {false, true}) {
    SCOPED_TRACE(antialias ? "antialias=1" : "antialias=0");
    ASSERT_NO_FATAL_FAILURE(
        WriteSettings(antialias ? "[pivra]\nantialias=1\n" : "[pivra]\nantialias=0\n"));
    ASSERT_NO_FATAL_FAILURE(Start());
    EXPECT_EQ(frame->stageWnd.Stage()->device.device->GetRenderOptions().antialias, antialias);
    const rm::RenderOptions asked{!antialias, 1};
    OffscreenTable table(64, 48, asked);
    ASSERT_TRUE(table.ready);
    EXPECT_EQ(table.stage.device.device->GetRenderOptions().antialias, asked.antialias);
  }
}

// The speed text is read as atof reads it in the "C" locale, then made a step in 0.1..1.0.
TEST(MoveStepFromSpeed, ReadsTheTextAsAtofThenHoldsTheStep) {
  constexpr double POSITIVE_INFINITY = std::numeric_limits<double>::infinity();
  constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();
  const std::string fourHundredDigits = "1" + std::string(399, '0');
  struct Case {
    std::string text;
    double read;
    double step;
  };
  const Case cases[] = {
      {"", 0.0, 0.1},
      {"abc", 0.0, 0.1},
      {"--5", 0.0, 0.1},
      {"5", 5.0, 0.5},
      {"5.", 5.0, 0.5},
      {"7.5", 7.5, 0.75},
      {" 7.5", 7.5, 0.75},
      {"\t\v7.5x", 7.5, 0.75},
      {"+3", 3.0, 0.3},
      {"-3", -3.0, 0.1},
      {"1e999", POSITIVE_INFINITY, 1.0},
      {"-1e999", -POSITIVE_INFINITY, 0.1},
      {fourHundredDigits, POSITIVE_INFINITY, 1.0},
      {"1e-400", 0.0, 0.1},
      {"0x10", 16.0, 1.0},
      {"0x1p-4", 0.0625, 0.1},
      {"nan", NOT_A_NUMBER, 0.1},
      {"-nan", NOT_A_NUMBER, 0.1},
      {"inf", POSITIVE_INFINITY, 1.0},
      {"-Infinity", -POSITIVE_INFINITY, 0.1},
      {"10", 10.0, 1.0},
      {"12", 12.0, 1.0},
      {"0", 0.0, 0.1},
      {"2.5e0", 2.5, 0.25},
      {"7,5", 7.0, 0.7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE('"' + c.text.substr(0, 12) + '"');
    const double read = LeadingDecimal(c.text);
    if (std::isnan(c.read)) {
      EXPECT_TRUE(std::isnan(read)) << read;
    } else {
      EXPECT_DOUBLE_EQ(read, c.read);
    }
    EXPECT_DOUBLE_EQ(MoveStepFromSpeed(c.text), c.step);
  }
}

}  // namespace
