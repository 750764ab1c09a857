#pragma once
// The player's record against each Puter level, kept in the state folder (never pivra.ini) and
// counted when a game ends: one line "level.name=value" per number.
#include <string>

struct LevelStatistics {
  int played = 0;
  int won = 0;
  int lost = 0;
  int streak = 0;  // games won in a row, up to the last one
  int bestStreak = 0;
  int bestHand = 0;   // the most points the player scored in one hand
  int highScore = 0;  // the player's highest score at a game's end

  bool operator==(const LevelStatistics&) const = default;
};

// Indexed by the game's level numbers (PUTER_CLASSIC, PUTER_STRONG, PUTER_EASY).
inline constexpr int LEVEL_COUNT = 3;
struct Statistics {
  LevelStatistics level[LEVEL_COUNT];

  bool operator==(const Statistics&) const = default;
};

std::string StatisticsPath();
std::string FormatStatistics(const Statistics& statistics);
// Lines it does not know, and numbers that are not numbers, are left out: a damaged file
// loses only what is damaged.
Statistics ParseStatistics(const std::string& text);

// What the file holds; all zero when there is none.
Statistics LoadStatistics();
// Written atomically, the folder made when missing; false with `error` otherwise.
bool SaveStatistics(const Statistics& statistics, std::string& error);

// One finished game: won or lost, the best hand in it and the player's final score.
void CountGame(LevelStatistics& level, bool won, int bestHand, int score);

// Follows one game's hands for the best hand; its owner tells it what the game does.
class GameRecord {
 public:
  // A hand is dealt with these scores; 0 to 0 is a new game.
  void HandDealt(int playerScore, int puterScore);
  // A game was put on the table from a file: its current hand counts from here.
  void GameOpened(int playerScore);
  // A play by either side, before its points are added.
  void Played(int playerScore);
  // The game has ended: counted into the statistics file for the level, which is written.
  void GameEnded(int level, int playerScore, int puterScore);

 private:
  void CloseHand(int playerScore);

  bool handOpen = false;
  int handStart = 0;
  int bestHand = 0;
};
