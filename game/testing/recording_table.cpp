/*
 * Stands in for the 3D table and sets up a repeatable game for a test. Calls from the game update
 * a transform per domino or a pane's text, and are appended to events in the order they came, so a
 * test can look at the final state or at the history. GameFixture swaps in its own shuffle seed
 * source and resets the globals, and its destructor puts the earlier source back.
 */
#include "game/testing/recording_table.h"

#include "game/rules/layout.h"

#include <cmath>

unsigned GameFixture::seed = 1;

namespace {
// Reads the static at each call, so a test may change GameFixture::seed between shuffles.
unsigned FixtureSeed() {
  return GameFixture::seed;
}
}  // namespace

GameFixture::GameFixture() : previousSeed(SetShuffleSeedSource(FixtureSeed)) {
  ResetGameState();
  // Undoes a seed that an earlier test set.
  seed = 1;
}

GameFixture::~GameFixture() {
  SetShuffleSeedSource(previousSeed);
}

void GameFixture::FreshLine() {
  table.BuildTableScene();
  // The reset left these at 0, which would read as an open blank.
  for (int& e : g_openEnd) e = END_CLOSED;
  ResetArmLayout();
}

void RecordingTable::BuildTableScene() {
  // Clears the placement counts as well, but events and reports are kept across hands.
  for (Shape& s : shapes) s = Shape{};
  events.emplace_back(TableEvent::Build);
  reportsAtBuild = reports.size();
}

void RecordingTable::PlaceDomino(int domino, const C3dTriple& position, int faceUp) {
  Shape& s = shapes[domino];
  s.inScene = true;
  ++s.placements;
  s.transform = C3dMatrix();
  s.transform.m[3][0] = position.x;
  s.transform.m[3][1] = position.y;
  s.transform.m[3][2] = position.z;
  if (faceUp == 0) {
    C3dMatrix m;
    m.Rotate(0, 180, 0);
    // The turn goes on the left, so it applies before the move into place: the position in row 3
    // stays, while m[2][2] becomes -1 and FaceUp reports false.
    s.transform = m * s.transform;
  }
  events.emplace_back(TableEvent::Place, domino, position, faceUp);
}

void RecordingTable::SetDominoPosition(int domino, double x, double y, double z) {
  C3dTriple p(x, y, z);
  // Stored as floats, as a frame stores them.
  shapes[domino].transform.m[3][0] = p.x;
  shapes[domino].transform.m[3][1] = p.y;
  shapes[domino].transform.m[3][2] = p.z;
  events.emplace_back(TableEvent::SetPosition, domino, p);
}

C3dTriple RecordingTable::GetDominoPosition(int domino) {
  const C3dMatrix& t = shapes[domino].transform;
  // Read back as floats, so the result equals the stored slot or record position exactly.
  return C3dTriple(static_cast<float>(t.m[3][0]), static_cast<float>(t.m[3][1]),
                   static_cast<float>(t.m[3][2]));
}

void RecordingTable::AddDominoTransform(int domino, const C3dMatrix& matrix, int combine) {
  C3dMatrix& t = shapes[domino].transform;
  // 0 discards the position too; 1 turns the domino about its own origin; other values apply the
  // matrix after the present transform, so a turn also swings the position around the table's
  // origin.
  t = combine == 0 ? matrix : combine == 1 ? matrix * t : t * matrix;
  events.emplace_back(TableEvent::Transform, domino, C3dTriple(0, 0, 0), combine);
}

void RecordingTable::RenderTable() {
  events.emplace_back(TableEvent::Render);
}

void RecordingTable::SetPaneText(int pane, const std::string& text) {
  // The pane holds its latest text, while the event keeps what it showed at this moment.
  panes[pane] = text;
  events.emplace_back(TableEvent::Pane, 0, C3dTriple(0, 0, 0), pane, text);
}

void RecordingTable::MessageBox(const std::string& text, unsigned type) {
  // Returns at once, so the game runs on as if the box had been closed.
  events.emplace_back(TableEvent::Message, 0, C3dTriple(0, 0, 0), static_cast<int>(type), text);
}

void RecordingTable::PlaySound(int wave) {
  events.emplace_back(TableEvent::Sound, 0, C3dTriple(0, 0, 0), wave);
}

double RecordingTable::ZAngle(int domino) const {
  const C3dMatrix& t = shapes[domino].transform;
  double degrees = std::atan2(t.m[0][1], t.m[0][0]) * 180.0 / 3.14159265358979;
  // Rounding removes the small error a computed turn leaves, so tests can compare whole degrees.
  // The range is -180 to 180, and an unturned face-down domino reads as a half turn because its x
  // axis is reversed.
  return std::round(degrees);
}

// Returns copies, which stay valid after ClearEvents.
std::vector<TableEvent> RecordingTable::Events(TableEvent::Kind kind) const {
  std::vector<TableEvent> out;
  for (const TableEvent& e : events) {
    if (e.kind == kind) out.push_back(e);
  }
  return out;
}

std::vector<std::string> RecordingTable::Messages() const {
  std::vector<std::string> out;
  for (const TableEvent& e : Events(TableEvent::Message)) out.push_back(e.text);
  return out;
}

int RecordingTable::Count(TableEvent::Kind kind) const {
  return static_cast<int>(Events(kind).size());
}
