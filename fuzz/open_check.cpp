#include "fuzz/open_check.h"

#include "fuzz/history_check.h"
#include "game/puter/auto_player.h"
#include "game/testing/consistency.h"
#include "game/testing/recording_table.h"
#include "savegame/open_game.h"
#include "savegame/save_game_record.h"

namespace {

// Each hand dealt after opening gets the next seed, as the clock gives each of the game's hands
// its own: one seed for all would deal a tied hand again and again.
unsigned firstSeed = 0;
int handsDealt = 0;

unsigned NextHandSeed() {
  return firstSeed + static_cast<unsigned>(handsDealt++);
}

std::string Pile() {
  std::string pile;
  for (int entry : g_bonePile) pile += static_cast<char>(entry);
  return pile;
}

bool Consistent(RecordingTable& table, const std::string& when, OpenOutcome& outcome) {
  const ::testing::AssertionResult result = GameIsConsistent(table);
  if (!result) outcome.broken = when + ": " + result.message();
  return static_cast<bool>(result);
}

}  // namespace

OpenOutcome CheckOpen(std::string_view bytes) {
  OpenOutcome outcome;
  GameFixture fixture;  // resets the game state, installs the fake clock and the seed
  g_soundOn = 0;
  g_moveStep = 1.0;

  SaveGameRecord record;
  if (!DecodeSaveGame(bytes, record)) return outcome;
  outcome.accepted = true;
  const std::string cannot = HistoryCannotLeave(bytes);
  if (!cannot.empty()) {
    outcome.broken = "opened a game that no play leaves: " + cannot;
    return outcome;
  }
  firstSeed = GameFixture::seed;
  handsDealt = 0;
  const struct Seeds {
    ShuffleSeedSource fixture = SetShuffleSeedSource(NextHandSeed);
    ~Seeds() { SetShuffleSeedSource(fixture); }
  } seeds;
  fixture.table.BuildTableScene();
  g_gameMode = 2;
  RestoreGame(fixture.game, record);
  outcome.deals.push_back(Pile());
  if (!Consistent(fixture.table, "after opening", outcome)) return outcome;
  if (g_playerTurn != 1) {
    outcome.broken = "after opening: not the player's move";
    return outcome;
  }

  while (g_playerTurn == 1) {
    if (outcome.actions == OPEN_CHECK_MAX_ACTIONS) {
      outcome.broken = "the game did not end in " + std::to_string(outcome.actions) + " actions";
      return outcome;
    }
    AutoPlayerActs(fixture.game);
    ++outcome.actions;
    // An action deals at most one hand: the next one begins with a down.
    if (static_cast<int>(outcome.deals.size()) <= handsDealt) outcome.deals.push_back(Pile());
    // What the table and the clock recorded is not checked; keep memory flat.
    fixture.table.ClearEvents();
    fixture.clock.sleeps.clear();
    if (!Consistent(fixture.table, "after action " + std::to_string(outcome.actions), outcome))
      return outcome;
  }
  // Play stops on the player's move only when the game is over.
  if (g_playerScore < WINNING_SCORE && g_puterScore < WINNING_SCORE) {
    outcome.broken = "play stopped after action " + std::to_string(outcome.actions) +
                     " with no side at the winning score";
  }
  return outcome;
}
