#include "app/settings.h"

#include <charconv>
#include <cmath>

#include "game/state.h"
#include "platform/shell/profile.h"

double LeadingDecimal(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  double value = 0.0;
  const char* first = text.data() + i;
  const char* last = text.data() + text.size();
  auto [end, error] = std::from_chars(first, last, value, std::chars_format::general);
  // No number, a number too large, or one that is not finite reads as nothing.
  if (error != std::errc() || end == first || !std::isfinite(value)) return 0.0;
  return negative ? -value : value;
}

double MoveStepFromSpeed(std::string_view text) {
  double step = LeadingDecimal(text) * 0.1;
  if (step < 0.1) step = 0.1;
  if (step > 1.0) step = 1.0;
  return step;
}

void ReadSpeedAndDominoSet(const std::string& file) {
  g_moveStep = MoveStepFromSpeed(profile::GetProfileString(file, SETTINGS_SECTION, "speed", "5.0"));
  g_dominoSet = profile::GetProfileInt(file, SETTINGS_SECTION, "domset", 1);
}

void ReadBackgroundAndSound(const std::string& file) {
  g_backgroundChoice = profile::GetProfileInt(file, SETTINGS_SECTION, "bkcolor", 1);
  g_soundOn = profile::GetProfileInt(file, SETTINGS_SECTION, "sound", 1);
}
