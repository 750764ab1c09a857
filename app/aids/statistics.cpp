/*
 * Keeps seven numbers per level in a text file and follows the current game to find its best hand.
 * GameRecord measures a hand as the player's score at its close less the score at its start.
 * GameEnded then loads the file, adds the game through CountGame and saves it again. Format and
 * parse share the name tables, so what one writes the other reads.
 */
#include "app/aids/statistics.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include "platform/core/atomic_file.h"
#include "platform/shell/state_folder.h"

namespace {

// Indexed by level number, so the order must follow the level constants; these names are also the
// keys in the file.
constexpr const char* LEVEL_NAMES[LEVEL_COUNT] = {"classic", "strong", "easy"};
constexpr const char* FIELD_NAMES[] = {"played",     "won",      "lost",     "streak",
                                       "beststreak", "besthand", "highscore"};
constexpr int FIELD_COUNT = 7;

// The one place that ties an index to a member. The order must match FIELD_NAMES, or numbers would
// be saved under the wrong name.
int& Field(LevelStatistics& level, int index) {
  int* fields[FIELD_COUNT] = {&level.played,     &level.won,      &level.lost,     &level.streak,
                              &level.bestStreak, &level.bestHand, &level.highScore};
  return *fields[index];
}

}  // namespace

std::string StatisticsPath() {
  return shell::StateFolder() + "/statistics";
}

std::string FormatStatistics(const Statistics& statistics) {
  Statistics copy = statistics;
  std::string text;
  for (int l = 0; l < LEVEL_COUNT; ++l) {
    for (int f = 0; f < FIELD_COUNT; ++f) {
      text += std::string(LEVEL_NAMES[l]) + "." + FIELD_NAMES[f] + "=" +
              std::to_string(Field(copy.level[l], f)) + "\n";
    }
  }
  return text;
}

Statistics ParseStatistics(const std::string& text) {
  Statistics statistics;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    for (int l = 0; l < LEVEL_COUNT; ++l) {
      for (int f = 0; f < FIELD_COUNT; ++f) {
        const std::string key = std::string(LEVEL_NAMES[l]) + "." + FIELD_NAMES[f] + "=";
        if (line.compare(0, key.size(), key) != 0) continue;
        int value = 0;
        const char* end = line.data() + line.size();
        const auto [rest, error] = std::from_chars(line.data() + key.size(), end, value);
        // The whole rest of the line must be a non-negative int: "12x", "-3" and a number too
        // large for int all leave the field as it was. If a key appears twice, the last valid line
        // wins.
        if (error == std::errc() && rest == end && value >= 0) {
          Field(statistics.level[l], f) = value;
        }
      }
    }
  }
  return statistics;
}

Statistics LoadStatistics() {
  std::string text;
  if (!core::ReadWholeFile(StatisticsPath(), text)) return {};
  return ParseStatistics(text);
}

bool SaveStatistics(const Statistics& statistics, std::string& error) {
  return shell::MakeStateFolder(error) &&
         core::WriteFileAtomically(StatisticsPath(), FormatStatistics(statistics), error);
}

void CountGame(LevelStatistics& level, bool won, int bestHand, int score) {
  ++level.played;
  if (won) {
    ++level.won;
    ++level.streak;
    // Runs after the streak has grown: a fourth win in a row lifts a best of 3 to 4.
    level.bestStreak = std::max(level.bestStreak, level.streak);
  } else {
    ++level.lost;
    level.streak = 0;
  }
  level.bestHand = std::max(level.bestHand, bestHand);
  level.highScore = std::max(level.highScore, score);
}

void GameRecord::CloseHand(int playerScore) {
  // A hand begun at 40 and closed at 65 counts 25. A score below the start cannot belong to the
  // same hand and is ignored.
  if (handOpen && playerScore >= handStart) bestHand = std::max(bestHand, playerScore - handStart);
  handOpen = false;
}

void GameRecord::HandDealt(int playerScore, int puterScore) {
  // A new game drops any hand left open by the last one, so the CloseHand below adds nothing to
  // the fresh best hand.
  if (playerScore == 0 && puterScore == 0) {
    handOpen = false;
    bestHand = 0;
  }
  // In a running game the next deal is what ends the previous hand, so it is closed before
  // handStart moves.
  CloseHand(playerScore);
  handOpen = true;
  handStart = playerScore;
}

void GameRecord::GameOpened(int playerScore) {
  bestHand = 0;
  handOpen = true;
  handStart = playerScore;
}

void GameRecord::Played(int playerScore) {
  // Opens a hand only when no deal or opened game did so; otherwise the start already recorded
  // stands.
  if (handOpen) return;
  handOpen = true;
  handStart = playerScore;
}

void GameRecord::GameEnded(int level, int playerScore, int puterScore) {
  // No deal follows the last hand, so it is closed here, before bestHand is counted.
  CloseHand(playerScore);
  Statistics statistics = LoadStatistics();
  // A level out of range is counted under level 0 rather than indexing past the array.
  if (level < 0 || level >= LEVEL_COUNT) level = 0;
  // The design's own rule for the message: the player wins unless Puter has more.
  CountGame(statistics.level[level], playerScore >= puterScore, bestHand, playerScore);
  std::string error;
  SaveStatistics(statistics, error);  // a record that cannot be written is not worth a box
  bestHand = 0;
}
