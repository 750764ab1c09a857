#pragma once
// The aids a player may turn on in Preferences, each off unless pivra.ini says 1: with all of
// them off the game looks, plays and saves as designed.
#include <string>

struct AidSettings {
  bool showPlayable = false;  // the hand dominoes that can play, where a lifted one fits
  bool showCount = false;     // the pile's and Puter's counts, the points of each play
  bool askBeforeEnd = false;  // New, Open and Exit ask before they end a game in progress
  bool keepGame = false;      // Exit keeps the game in progress for the next start

  bool operator==(const AidSettings&) const = default;
};

extern AidSettings g_aids;

// The keys under [pivra], in the order of the Preferences rows.
inline constexpr const char* AID_KEYS[] = {"showplayable", "showcount", "askbeforeend", "keepgame"};
inline constexpr int AID_COUNT = 4;
bool& AidFlag(AidSettings& aids, int index);

// Each aid is on only when its key holds a number other than 0.
AidSettings ReadAidSettings(const std::string& file);
// Writes the keys whose value differs from `before`.
void WriteAidSettings(const std::string& file, const AidSettings& before, const AidSettings& now);
