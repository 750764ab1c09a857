/*
 * Looks colours up in two constant tables by turning a set number or background choice into an
 * array index. Set lookups always yield an entry, while background lookups can fail, so their
 * result needs checking.
 */
#include "scene3d/domino_colors.h"

namespace {

constexpr TableColor WHITE{1, 1, 1};
constexpr TableColor BROWN{0.482, 0.322, 0.224};

// Order is the set number: set 3 reads SETS[2], ivory.
constexpr DominoSetColors SETS[LAST_DOMINO_SET] = {
    {{0, 0.5, 0}, WHITE},           // green
    {{0, 0, 0}, WHITE},             // black
    {{1, 1, 0.875}, BROWN},         // ivory
    {{0.906, 0.71, 0.518}, BROWN},  // tan
    {{0.871, 0, 0}, WHITE},         // red
    {{0, 0, 0.5}, WHITE},           // navy
};

constexpr int FIRST_COLOURED_BACKGROUND = 2;
constexpr TableColor BACKGROUNDS[] = {
    {0.808, 0.871, 0.937},  // 2: pale blue
    {0.776, 0.871, 0.776},  // 3: pale green
    {0, 0.5, 0.5},          // 4: teal
    {1, 0.894, 0.894},      // 5: pink
};
constexpr int BACKGROUND_COUNT = sizeof(BACKGROUNDS) / sizeof(BACKGROUNDS[0]);

}  // namespace

const DominoSetColors& DominoSetColor(int set) {
  if (set < FIRST_DOMINO_SET || set > LAST_DOMINO_SET) set = FIRST_DOMINO_SET;
  return SETS[set - FIRST_DOMINO_SET];
}

bool TableBackgroundColor(int choice, TableColor* out) {
  // Choice 5 gives index 3, the last entry; 1 gives -1 and 6 gives 4, both refused with *out
  // untouched.
  const int index = choice - FIRST_COLOURED_BACKGROUND;
  if (index < 0 || index >= BACKGROUND_COUNT) return false;
  *out = BACKGROUNDS[index];
  return true;
}
