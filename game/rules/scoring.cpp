/*
 * Turns the line of play and the leftover hands into points, and shows the scores. CountOpenEnds
 * reads the arm records, adds up the open ends and lets FivesScored decide whether the sum is
 * worth anything. ScoreHandEnd works on pip counts that HandOver gets from HandPips, and returns
 * the points without touching either score.
 */
#include "game/rules/scoring.h"

#include <cstdio>

#include "game/rules/game_frame.h"
#include "platform/core/game_text.h"

namespace {

int EndValue(const PlacedDomino& record, int value) {
  return EndPoints(value, IsDouble(record.domino));
}

int LastRecordEnd(int arm) {
  int n = ArmLength(arm);
  if (n == 0) return 0;
  const PlacedDomino& last = Arm(arm)[n - 1];
  return EndValue(last, last.farEnd);
}

}  // namespace

int CountOpenEnds() {
  if (Arm(1)[0].domino == 0) return 0;
  int sum = LastRecordEnd(1) + LastRecordEnd(2) + LastRecordEnd(4);
  if (Arm(3)[0].domino != 0) {
    sum += LastRecordEnd(3);
  } else {
    // While arm 3 is empty the down's near side is still open. (0, 5) alone gives 5 from arm 1
    // plus 0 here and scores 5; (5, 5) alone gives 10 from arm 1 and nothing here.
    const PlacedDomino& first = Arm(1)[0];
    if (Arm(1)[1].domino == 0) {
      // A lone down or spinner: a double counts once, through arm 1.
      sum += IsDouble(first.domino) ? 0 : first.nearEnd;
    } else {
      sum += EndValue(first, first.nearEnd);
    }
  }
  return FivesScored(sum);
}

HandEndScore ScoreHandEnd(int pips0, int pips1) {
  const int rounded0 = RoundToFive(pips0), rounded1 = RoundToFive(pips1);
  HandEndScore score;
  // 12 pips against 8 both round to 10, so neither test holds and both points stay 0.
  if (rounded0 < rounded1) score.points[0] = rounded1;
  if (rounded1 < rounded0) score.points[1] = rounded0;
  return score;
}

int RoundToFive(int count) {
  return count < 3 ? 0 : (count + 2) / 5 * 5;
}

int HandPips(const int* hand) {
  int sum = 0;
  for (int k = 0; k < HAND_SLOTS && hand[k] != 0; ++k)
    sum += g_pipLow[hand[k]] + g_pipHigh[hand[k]];
  return sum;
}

// Rewrites both score panes too, so points must be added before the call; a value of 0 shows the
// text alone.
void CGameFrame::ShowStatus(const std::string& text, int value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%s %d", GameText::tr("Puter's Score:").c_str(),
                g_puterScore);
  table.SetPaneText(PANE_PUTER_SCORE, buffer);
  std::snprintf(buffer, sizeof buffer, "%s %d", GameText::tr("Player's Score:").c_str(),
                g_playerScore);
  table.SetPaneText(PANE_PLAYER_SCORE, buffer);
  if (value == 0) {
    table.SetPaneText(PANE_STATUS, text);
  } else {
    std::snprintf(buffer, sizeof buffer, "%s %d", text.c_str(), value);
    table.SetPaneText(PANE_STATUS, buffer);
  }
}
