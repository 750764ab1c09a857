#pragma once
// What just happened on the table, told to the table as it happens: for a player who follows
// the game by ear, and for the aids a player may turn on. Who played which domino on which arm,
// who drew, who passed, what a play scored, a new deal, the end of the game.
enum class PlayEvent { PLAYED, DREW, PASSED, SCORED, DEALT, GAME_ENDED };

struct PlayReport {
  PlayEvent event = PlayEvent::PLAYED;
  int byPlayer = 0;  // 1 the player, 0 Puter
  int domino = 0;    // the domino played, or drawn by the player; 0 for Puter's draw and a pass
  int arm = 0;       // the arm played on, 1..4
  int points = 0;    // what the play scored
};
