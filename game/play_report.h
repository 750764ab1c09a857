#pragma once
// What just happened on the table, told to the table as it happens so that a player who
// follows the game by ear hears it: who played which domino on which arm, who drew, who passed.
enum class PlayEvent { PLAYED, DREW, PASSED };

struct PlayReport {
  PlayEvent event = PlayEvent::PLAYED;
  int byPlayer = 0;  // 1 the player, 0 Puter
  int domino = 0;    // the domino played, or drawn by the player; 0 for Puter's draw and a pass
  int arm = 0;       // the arm played on, 1..4
};
