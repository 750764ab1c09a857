#include "app/settings.h"

#include <locale.h>
#include <stdlib.h>

#include <cmath>

#include "display/c3d_device.h"
#include "game/puter/puter_level.h"
#include "game/rules/state.h"
#include "platform/shell/profile.h"

double LeadingDecimal(std::string_view text) {
  // atof reads in the current locale, which Qt may have changed; a locale of our own, made once,
  // reads the file the same whatever the process's locale says. strtod stops at a NUL as atof.
  static const locale_t C_LOCALE = ::newlocale(LC_ALL_MASK, "C", nullptr);
  const std::string copy(text);
  return ::strtod_l(copy.c_str(), nullptr, C_LOCALE);
}

double HeldMoveStep(double step) {
  // A NaN ("nan") fails both comparisons and would reach the glide's step count; it names no
  // speed, so it goes the way of text with no number: the slowest step.
  if (std::isnan(step) || step < 0.1) return 0.1;
  return step > 1.0 ? 1.0 : step;
}

double MoveStepFromSpeed(std::string_view text) {
  return HeldMoveStep(LeadingDecimal(text) * 0.1);
}

void ReadSpeedAndDominoSet(const std::string& file) {
  g_moveStep = MoveStepFromSpeed(profile::GetProfileString(file, SETTINGS_SECTION, "speed", "5.0"));
  g_dominoSet = profile::GetProfileInt(file, SETTINGS_SECTION, "domset", 1);
}

void ReadBackgroundAndSound(const std::string& file) {
  g_backgroundChoice =
      profile::GetProfileInt(file, SETTINGS_SECTION, "bkcolor", DEFAULT_BACKGROUND);
  g_soundOn = profile::GetProfileInt(file, SETTINGS_SECTION, "sound", 1);
}

rm::RenderOptions ReadDrawingOptions(const std::string& file) {
  rm::RenderOptions options = PLAYER_RENDER_OPTIONS;
  options.antialias = profile::GetProfileInt(file, SETTINGS_SECTION, "antialias", 1) != 0;
  return options;
}

void ReadPuterLevel(const std::string& file) {
  g_puterLevel =
      PuterLevelFromText(profile::GetProfileString(file, SETTINGS_SECTION, PUTER_KEY, ""));
}
