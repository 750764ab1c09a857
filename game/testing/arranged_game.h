#pragma once
// A game laid out by hand on the player's move: the down is domino 2, (0, 1), alone on the line,
// downed by Puter; then the player's hand, Puter's hand and the pile take the other dominoes in
// number order, in pile entries that the deal and the draws would have given them.
void ArrangeGame(int playerHeld, int puterHeld, int pileLeft);
