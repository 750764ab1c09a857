#pragma once
// The settings, read once at start-up from the settings file into the game's globals.
#include <string>
#include <string_view>

#include "platform/rm/rasterizer.h"

inline constexpr const char* SETTINGS_SECTION = "pivra";
// The background when the file has no "bkcolor": black. Start-up, Preferences and the dialog
// share it, so the dialog shows the background in force.
inline constexpr int DEFAULT_BACKGROUND = 1;

// The C runtime's atof on the start of the text in the "C" locale, whatever the process's locale:
// blanks, a sign, decimal or hex digits, an exponent, inf and nan; HUGE_VAL on overflow, towards
// 0 on underflow; 0 when the text starts with no number.
double LeadingDecimal(std::string_view text);

// A glide's step held between 0.1 and 1.0; a NaN, which names no speed, gives 0.1.
double HeldMoveStep(double step);

// The speed text as the fraction of the distance a gliding domino covers in one step: a tenth
// of the number, held between 0.1 and 1.0; a NaN gives 0.1.
double MoveStepFromSpeed(std::string_view text);

// "speed" into g_moveStep and "domset" into g_dominoSet, as start-up reads them first.
void ReadSpeedAndDominoSet(const std::string& file);
// "bkcolor" into g_backgroundChoice and "sound" into g_soundOn, kept as read.
void ReadBackgroundAndSound(const std::string& file);
// How the main frame's 3D window draws: the player's options, aliased where "antialias" says 0.
rm::RenderOptions ReadDrawingOptions(const std::string& file);

// "puter" into g_puterLevel: "strong" is the strong Puter; missing or any other value, the
// classic one.
inline constexpr const char* PUTER_KEY = "puter";
void ReadPuterLevel(const std::string& file);
