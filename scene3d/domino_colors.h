#pragma once
// The colours of the domino sets and of the table backgrounds the player can choose.

struct TableColor {
  double red, green, blue;
};

struct DominoSetColors {
  TableColor body;
  TableColor pips;  // pips and centre bars
};

constexpr int FIRST_DOMINO_SET = 1;
constexpr int LAST_DOMINO_SET = 6;

// Sets 1 to 6; any other number gets set 1, the one the game falls back to.
const DominoSetColors& DominoSetColor(int set);

// Choices 2 to 5 have a colour; for every other choice there is none and the table stays on the
// scene's default black.
bool TableBackgroundColor(int choice, TableColor* out);
