// Turns, drawing, passing, and the ends of hands and of the game.
#include "game/rules/game_frame.h"
#include "game/rules/scoring.h"
#include "platform/core/game_text.h"
#include "platform/core/message_types.h"

namespace {

bool EitherSideWon() {
  return g_playerScore >= WINNING_SCORE || g_puterScore >= WINNING_SCORE;
}

C3dMatrix HalfTurnAboutY() {
  C3dMatrix m;
  m.Rotate(0.0, 180.0, 0.0);
  return m;
}

}  // namespace

void CGameFrame::PlaySound(int wave) {
  if (g_soundOn == 1) table.PlaySound(wave);
}

void CGameFrame::PlaceDomino(int domino, const C3dTriple& position, int faceUp) {
  // Counts placements of dominoes for either side, not just draws from the pile.
  ++g_drawCount;
  table.PlaceDomino(domino, position, faceUp);
}

void CGameFrame::TurnPuterHandFaceUp() {
  for (int k = 0; k < HAND_SLOTS && g_puterHand[k] != 0; ++k) {
    // Combine 1 turns the domino in its own coordinates, so it flips where it lies. Rendering
    // inside the loop shows the hand turning over one domino at a time.
    table.AddDominoTransform(g_puterHand[k], HalfTurnAboutY(), 1);
    table.RenderTable();
  }
}

// Moves the next pile entry into the first free slot of a hand. For the player an empty pile turns
// the request into a pass; for Puter the caller must have checked the pile, since nothing here
// does.
void CGameFrame::DrawDomino(int byPlayer) {
  if (byPlayer == 1 && BonePileEmpty()) {
    g_playerTurn = 0;
    table.MessageBox(GameText::tr("There are no more dominoes left in the bone pile!\nYou have "
                                  "passed.  It's Puter's turn."),
                     MB_OK);
    // Counted before Puter moves: if Puter cannot play either, its own pass raises the count from
    // 1 to 2 and ends the hand, while a play sets it back to 0 in AfterPlay.
    ++g_passCount;
    Tell({PlayEvent::PASSED, 1, 0, 0});
    PuterTurn();
    return;
  }
  int* hand = byPlayer == 1 ? g_playerHand : g_puterHand;
  const C3dTriple* slots = byPlayer == 1 ? g_playerSlot : g_puterSlot;
  int k = 0;
  while (k < HAND_SLOTS && hand[k] != 0) ++k;
  if (k == HAND_SLOTS) return;
  hand[k] = g_bonePile[g_bonePileNext++];
  PlaceDomino(hand[k], slots[k], byPlayer == 1 ? 1 : 0);
  PlaySound(WAVE_LAND);
  table.RenderTable();
  // Puter's draw is reported as domino 0, so a listener learns that it drew but not what.
  Tell({PlayEvent::DREW, byPlayer, byPlayer == 1 ? hand[k] : 0, 0});
}

// Runs Puter's whole turn: it draws until it has a move or the pile is empty, then plays or
// passes. The turn goes back to the player before AfterPlay or HandOver runs, because those may
// end the hand or the game and set the turn anew.
void CGameFrame::PuterTurn() {
  WaitMilliseconds(1000);
  int choice = Puter().Move();
  while (choice == NO_MOVE && !BonePileEmpty()) {
    DrawDomino(0);
    WaitMilliseconds(500);
    choice = Puter().Move();
  }

  if (choice != NO_MOVE) {
    PlayDomino(g_puterHand[choice], g_puterArm, 1);
    Tell({PlayEvent::PLAYED, 0, g_puterHand[choice], g_puterArm});
    // The slot is emptied after PlayDomino and Tell have read the domino from it. AfterPlay then
    // closes the gap.
    g_puterHand[choice] = 0;
    g_playerTurn = 1;
    // Shown before AfterPlay, so that a score or the end of the hand can replace it.
    ShowStatus(GameText::tr("Status: Player's turn"), 0);
    AfterPlay(0);
    return;
  }

  g_playerTurn = 1;
  ++g_passCount;
  Tell({PlayEvent::PASSED, 0, 0, 0});
  if (g_passCount < PASSES_THAT_BLOCK) {
    // With sound off, a message box takes the place of the wave, so the pass is still noticed.
    if (g_soundOn == 1) {
      table.PlaySound(WAVE_PUTER_PASSES);
    } else {
      table.MessageBox(GameText::tr("Puter passes."), MB_OK | MB_ICONINFORMATION);
    }
    ShowStatus(GameText::tr("Status: Puter passes"), 0);
    return;
  }
  // Nobody can play: the hand is blocked.
  TurnPuterHandFaceUp();
  HandOver();
}

// Settles a play by either side: packs the hand, scores the line, then checks for a won game and
// an empty hand. Returns 1 when the hand goes on and 0 when the hand or the game has ended.
int CGameFrame::AfterPlay(int byPlayer) {
  g_passCount = 0;

  // Close the gap the played domino left in its hand.
  int* hand = byPlayer == 1 ? g_playerHand : g_puterHand;
  const C3dTriple* slots = byPlayer == 1 ? g_playerSlot : g_puterSlot;
  // One pass carries a single gap to the end: 4, 0, 9, 12 becomes 4, 9, 12, 0. Each domino that
  // moves also moves on the table, since picking compares its position with its slot.
  for (int k = 0; k < HAND_SLOTS - 1; ++k) {
    if (hand[k] == 0 && hand[k + 1] != 0) {
      hand[k] = hand[k + 1];
      hand[k + 1] = 0;
      table.SetDominoPosition(hand[k], slots[k].x, slots[k].y, slots[k].z);
    }
  }

  const int score = CountOpenEnds();
  if (score != 0) {
    Tell({PlayEvent::SCORED, byPlayer, 0, 0, score});
    if (byPlayer == 1) {
      g_playerScore += score;
      ShowStatus(GameText::tr("Status: Player scores "), score);
    } else {
      g_puterScore += score;
      ShowStatus(GameText::tr("Status: Puter scores "), score);
    }
    // Checked before the hands are looked at, so a play that reaches WINNING_SCORE ends the game
    // without counting leftover pips.
    if (EitherSideWon()) {
      GameOver();
      return 0;
    }
  } else if (byPlayer == 1) {
    ShowStatus(GameText::tr("Status: Puter plays"), 0);
  }

  AdvanceSpinner();

  // Slot 0 alone tells whether a hand is empty, which holds because the hand was packed above.
  if (g_playerHand[0] != 0 && g_puterHand[0] != 0) {
    table.RenderTable();
    return 1;
  }
  if (g_playerHand[0] == 0) TurnPuterHandFaceUp();
  HandOver();
  return 0;
}

void CGameFrame::HandOver() {
  // Side 0 is the player. If the player went out and Puter holds 13 pips, 0 is compared with 15
  // and the player scores 15. At most one side gets points.
  const HandEndScore end = ScoreHandEnd(HandPips(g_playerHand), HandPips(g_puterHand));
  const int player = end.points[0], puter = end.points[1];
  if (puter > 0) {
    g_puterScore += puter;
    ShowStatus(GameText::tr("Status: Puter scores "), puter);
  } else if (player > 0) {
    g_playerScore += player;
    ShowStatus(GameText::tr("Status: Player scores "), player);
  }
  if (EitherSideWon()) {
    GameOver();
    return;
  }
  table.MessageBox(GameText::tr("This hand is over."), MB_OK | MB_ICONINFORMATION);
  NewHand();
}

int CGameFrame::GameOver() {
  ShowStatus(GameText::tr("Status: Game over"), 0);
  Tell({PlayEvent::GAME_ENDED});
  table.MessageBox(g_playerScore < g_puterScore
                       ? GameText::tr("Nice game, but that rascal,\nPuter won again!")
                       : GameText::tr("Congratulations!  You won the game!"),
                   MB_OK);
  // OnDrawDomino ignores the player while this is 0.
  g_playerTurn = 0;
  return 0;
}

void CGameFrame::OnDrawDomino() {
  if (g_playerTurn == 1) DrawDomino(1);
}
