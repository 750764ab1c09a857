#include "game/rules/layout.h"

namespace {

enum class Direction { PlusX, MinusX, PlusY, MinusY };

// One straight run of an arm's path and the test that keeps the arm in it.
enum class Limit { Always, Below, Above, OneDomino };

struct Run {
  Direction direction;
  Limit limit;
  double bound;  // on x for runs along x, on y for runs along y
};

struct Step {
  double dx, dy;
};

Step Unit(Direction d) {
  switch (d) {
    case Direction::PlusX:
      return {1.0, 0.0};
    case Direction::MinusX:
      return {-1.0, 0.0};
    case Direction::PlusY:
      return {0.0, 1.0};
    case Direction::MinusY:
      return {0.0, -1.0};
  }
  return {0.0, 0.0};
}

bool AlongX(Direction d) {
  return d == Direction::PlusX || d == Direction::MinusX;
}

// The turn that makes the matched half face back toward the previous domino.
double LengthwiseAngle(Direction d, bool lowMatched, bool highMatched) {
  switch (d) {
    case Direction::PlusX:
      return highMatched ? -90.0 : 90.0;
    case Direction::MinusX:
      return highMatched ? 90.0 : -90.0;
    case Direction::PlusY:
      return lowMatched ? 180.0 : 0.0;
    case Direction::MinusY:
      return highMatched ? 180.0 : 0.0;
  }
  return 0.0;
}

bool InRun(const Run& run, const C3dTriple& cursor) {
  double c = AlongX(run.direction) ? cursor.x : cursor.y;
  switch (run.limit) {
    case Limit::Always:
    case Limit::OneDomino:
      return true;
    case Limit::Below:
      return c < run.bound;
    case Limit::Above:
      return c > run.bound;
  }
  return true;
}

void Place(PlacedDomino& record, double x, double y, double angle) {
  record.position = C3dTriple(x, y, TABLE_Z);
  record.angle = angle;
}

void MoveCursor(C3dTriple& cursor, double x, double y) {
  cursor = C3dTriple(x, y, TABLE_Z);
}

// Lays one domino along an arm whose path is `runs`, indexed by the bend state.
void LayOut(const Run* runs, int& bend, PlacedDomino& record, C3dTriple& cursor, int openEnd) {
  const bool lowMatched = record.nearEnd == openEnd;
  const bool highMatched = record.farEnd == openEnd;
  const bool isDouble = record.nearEnd == record.farEnd;
  const double x = cursor.x, y = cursor.y;
  const Run& run = runs[bend];
  const Step u = Unit(run.direction);

  if (run.limit == Limit::OneDomino) {
    // The hook round the spinner: laid lengthwise even when it is a double.
    Place(record, x, y, LengthwiseAngle(run.direction, lowMatched, highMatched));
    const Run& next = runs[bend + 1];
    if (next.limit == Limit::OneDomino) {
      // The first domino of a side arm: the next one turns right along the spinner's end.
      MoveCursor(cursor, x + 1.5, y + 0.5 * u.dy);
    } else {
      MoveCursor(cursor, x + 2.0 * u.dx, y + 2.0 * u.dy);
    }
    ++bend;
    return;
  }

  if (InRun(run, cursor)) {
    if (isDouble) {
      // Crosswise: the double takes 1.0 of the run, centred half a unit back.
      Place(record, x - 0.5 * u.dx, y - 0.5 * u.dy, AlongX(run.direction) ? 0.0 : 90.0);
      MoveCursor(cursor, x + u.dx, y + u.dy);
    } else {
      Place(record, x, y, LengthwiseAngle(run.direction, lowMatched, highMatched));
      MoveCursor(cursor, x + 2.0 * u.dx, y + 2.0 * u.dy);
    }
    return;
  }

  // A corner, double or not, lies lengthwise along the new direction.
  const Direction turn = runs[bend + 1].direction;
  const Step v = Unit(turn);
  const double cx = x - 0.5 * u.dx + 0.5 * v.dx;
  const double cy = y - 0.5 * u.dy + 0.5 * v.dy;
  Place(record, cx, cy, LengthwiseAngle(turn, lowMatched, highMatched));
  MoveCursor(cursor, cx + 2.0 * v.dx, cy + 2.0 * v.dy);
  ++bend;
}

constexpr Run ARM1[] = {
    {Direction::PlusX, Limit::Below, 14.0},
    {Direction::PlusY, Limit::Below, 10.0},
    {Direction::MinusX, Limit::Above, -17.0},
    {Direction::MinusY, Limit::Always, 0.0},
};
constexpr Run ARM2[] = {
    {Direction::PlusY, Limit::OneDomino, 0.0}, {Direction::PlusX, Limit::OneDomino, 0.0},
    {Direction::PlusX, Limit::Below, 10.0},    {Direction::PlusY, Limit::Below, 7.0},
    {Direction::MinusX, Limit::Above, -14.0},  {Direction::MinusY, Limit::Always, 0.0},
};
constexpr Run ARM3[] = {
    {Direction::MinusX, Limit::Above, -14.0},
    {Direction::PlusY, Limit::Below, 10.0},
    {Direction::PlusX, Limit::Always, 0.0},
};
constexpr Run ARM4[] = {
    {Direction::MinusY, Limit::OneDomino, 0.0}, {Direction::PlusX, Limit::OneDomino, 0.0},
    {Direction::PlusX, Limit::Below, 12.0},     {Direction::MinusY, Limit::Above, -4.0},
    {Direction::MinusX, Limit::Above, -13.0},   {Direction::PlusY, Limit::Always, 0.0},
};

}  // namespace

void LayOutOnArm1(PlacedDomino& record, C3dTriple& cursor, int openEnd) {
  LayOut(ARM1, g_armBend[0], record, cursor, openEnd);
}
void LayOutOnArm2(PlacedDomino& record, C3dTriple& cursor, int openEnd) {
  LayOut(ARM2, g_armBend[1], record, cursor, openEnd);
}
void LayOutOnArm3(PlacedDomino& record, C3dTriple& cursor, int openEnd) {
  LayOut(ARM3, g_armBend[2], record, cursor, openEnd);
}
void LayOutOnArm4(PlacedDomino& record, C3dTriple& cursor, int openEnd) {
  LayOut(ARM4, g_armBend[3], record, cursor, openEnd);
}

void LayOutOnArm(int arm, PlacedDomino& record, int openEnd) {
  static void (*const layouts[ARM_COUNT])(PlacedDomino&, C3dTriple&, int) = {
      LayOutOnArm1, LayOutOnArm2, LayOutOnArm3, LayOutOnArm4};
  layouts[arm - 1](record, g_armCursor[arm - 1], openEnd);
}

C3dTriple ArmStart(int arm) {
  static constexpr double STARTS[ARM_COUNT][2] = {
      {0.0, 0.0}, {-0.5, 2.0}, {-2.0, 0.0}, {-0.5, -2.0}};
  return C3dTriple(STARTS[arm - 1][0], STARTS[arm - 1][1], TABLE_Z);
}

void ResetArmLayout() {
  for (int arm = 1; arm <= ARM_COUNT; ++arm) {
    g_armEnd[arm - 1].x = -20.0f;
    g_armEnd[arm - 1].z = TABLE_Z;
    g_armCursor[arm - 1] = ArmStart(arm);
    g_armBend[arm - 1] = 0;
  }
}

void ClearLineAndHands() {
  for (auto& arm : g_arms) {
    for (PlacedDomino& record : arm) record.domino = 0;
  }
  for (int k = 0; k < HAND_SLOTS; ++k) g_playerHand[k] = g_puterHand[k] = 0;
}
