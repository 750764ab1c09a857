#pragma once
// Play without the mouse. The arrow keys move a mark along the hand and, while a hand domino
// is lifted, over the open ends of the line; Enter or Space does there what a click would do.
// The mark shows from the first key on and goes at the next mouse press, so a game played with
// the mouse never sees it. This class only keeps the focus and says where it is; the main frame
// turns it into game steps and the 3D mark.
#include "game/rules/state.h"

class KeyboardPlay {
 public:
  enum class Kind { NONE, HAND, END };
  struct Target {
    Kind kind = Kind::NONE;
    int index = 0;  // the hand slot, or the arm of the end
    bool operator==(const Target&) const = default;
  };

  // What the focus is on now: the open end chosen while a hand domino is lifted, otherwise the
  // hand domino chosen; NONE with an empty hand.
  Target Focused() const;
  // The place the mark frames, with its angle; false when there is nothing to frame.
  bool MarkPlace(PlacedDomino& place) const;

  // A key was used: the mark shows from now on.
  bool Active() const { return active; }
  void Activate() { active = true; }
  // A mouse press: the mark goes until the next key.
  void Deactivate() { active = false; }

  // One step along the hand (clamped at its ends) or round the open ends; a first key only
  // shows the mark where the focus is. True when the focus moved or appeared.
  bool Move(int step);
  // A hand domino has just been lifted: its ends are offered from the first on.
  void StartOnEnds() { endIndex = 0; }

 private:
  bool active = false;
  int handSlot = 0;
  int endIndex = 0;
};

// The hand slot of the player's lifted domino, or -1.
int LiftedSlot();
