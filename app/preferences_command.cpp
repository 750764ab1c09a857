#include "app/preferences_command.h"

#include <QDialog>

#include <charconv>

#include "app/prefs_dialog.h"
#include "app/settings.h"
#include "game/rules/state.h"
#include "platform/shell/dialog_owner.h"
#include "platform/shell/profile.h"
#include "scene3d/domino_table.h"

std::string SpeedText(double value) {
  char text[32];
  const auto [end, error] =
      std::to_chars(text, text + sizeof text, value, std::chars_format::general, 3);
  if (error != std::errc()) return "0.";
  std::string result(text, end);
  if (result.find_first_of(".en") == std::string::npos) result += '.';
  return result;
}

namespace {

// After OK: the keys that changed are written and the settings take the new values.
// `savedBackground` is the file's "bkcolor" when the command began.
void StorePreferences(int savedBackground) {
  const std::string file = profile::SettingsPath();
  std::string error;
  // Writing is not checked: the running game takes the new values either way.
  if (g_pendingBackground != savedBackground) {
    g_backgroundChoice = g_pendingBackground;
    profile::WriteProfileInt(file, SETTINGS_SECTION, "bkcolor", g_pendingBackground, error);
  }
  if (g_pendingDominoSet != g_dominoSet) {
    profile::WriteProfileInt(file, SETTINGS_SECTION, "domset", g_pendingDominoSet, error);
    g_dominoSet = g_pendingDominoSet;
  }
  if (g_pendingSpeed != g_moveStep) {
    g_moveStep = HeldMoveStep(g_pendingSpeed);
    // The step as the player gave it, before it was held to the range.
    profile::WriteProfileString(file, SETTINGS_SECTION, "speed", SpeedText(g_pendingSpeed * 10),
                                error);
  }
}

}  // namespace

void OnPreferences(QWidget* parent, CDominoTable& table, const std::function<void()>& render) {
  const int oldBackground = g_backgroundChoice;
  const int oldDominoSet = g_dominoSet;

  const int savedBackground = profile::GetProfileInt(profile::SettingsPath(), SETTINGS_SECTION,
                                                     "bkcolor", DEFAULT_BACKGROUND);
  g_pendingBackground = savedBackground;
  g_pendingSpeed = g_moveStep;

  {
    CPrefsDialog dialog(parent);
    shell::PrepareModal(dialog);
    if (dialog.exec() != QDialog::Accepted) return;
  }
  if (g_pendingBackground == savedBackground && g_pendingDominoSet == g_dominoSet &&
      g_pendingSpeed == g_moveStep) {
    return;
  }
  StorePreferences(savedBackground);

  // A change of speed alone needs no redraw.
  if (g_dominoSet == oldDominoSet && g_backgroundChoice == oldBackground) return;
  if (g_dominoSet != oldDominoSet) {
    if (g_dominoSet < 1 || g_dominoSet > 6) g_dominoSet = 1;
    table.ApplyDominoSet(g_dominoSet);
  }
  if (g_backgroundChoice != oldBackground) table.ApplyBackground(g_backgroundChoice);
  if (render) render();
}
