#pragma once
// A table that records what the game does to it, and keeps each domino's transform the way a
// frame would, so that positions read back and face-up tests work.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/puter/puter_level.h"
#include "game/rules/game_frame.h"
#include "platform/core/clock.h"

// A fake clock that also remembers every wait's sleep.
class RecordingClock : public core::FakeClock {
 public:
  void Sleep(std::uint32_t ms) override {
    sleeps.push_back(ms);
    FakeClock::Sleep(ms);
  }
  std::vector<std::uint32_t> sleeps;
};

struct TableEvent {
  enum Kind { Build, Place, SetPosition, Transform, Render, Pane, Message, Sound };
  TableEvent(Kind kind, int domino = 0, C3dTriple position = C3dTriple(0, 0, 0), int value = 0,
             std::string text = {})
      : kind(kind), domino(domino), position(position), value(value), text(std::move(text)) {}

  Kind kind;
  int domino;
  C3dTriple position;
  int value;  // faceUp, combine, pane index, message type or wave
  std::string text;
};

class RecordingTable : public TableOperations {
 public:
  struct Shape {
    bool inScene = false;
    int placements = 0;
    C3dMatrix transform;  // rows 0..2 the axes, row 3 the position, as on a frame
  };

  void BuildTableScene() override;
  void PlaceDomino(int domino, const C3dTriple& position, int faceUp) override;
  void SetDominoPosition(int domino, double x, double y, double z) override;
  C3dTriple GetDominoPosition(int domino) override;
  void AddDominoTransform(int domino, const C3dMatrix& matrix, int combine) override;
  void RenderTable() override;
  void SetPaneText(int pane, const std::string& text) override;
  void MessageBox(const std::string& text, unsigned type) override;
  void PlaySound(int wave) override;
  void Report(const PlayReport& report) override {
    reports.push_back(report);
    if (onReport) onReport(report);
  }

  // Pips toward the viewer (who looks along +z): the shape's z axis still points away.
  bool FaceUp(int domino) const { return shapes[domino].transform.m[2][2] > 0.5; }
  // The turn about the table's z axis, in degrees, from where the shape's x axis points.
  double ZAngle(int domino) const;

  std::vector<TableEvent> Events(TableEvent::Kind kind) const;
  std::vector<std::string> Messages() const;
  int Count(TableEvent::Kind kind) const;
  void ClearEvents() { events.clear(); }

  Shape shapes[DOMINO_COUNT + 1];
  std::string panes[6];
  std::vector<TableEvent> events;
  std::vector<PlayReport> reports;
  // Hears each report as the table does, when a test sets it.
  std::function<void(const PlayReport&)> onReport;
  // How many reports there were when the table was last built: those after are this hand's.
  std::size_t reportsAtBuild = 0;
};

// Installs a fresh game state, a fake clock and a fixed shuffle seed for one test.
class GameFixture {
 public:
  GameFixture();
  ~GameFixture();

  RecordingClock clock;
  RecordingTable table;
  CGameFrame game{table, MakePuterPlayer};

  static unsigned seed;

  // A rebuilt table with an empty line of play, as a new hand leaves it, but nothing dealt.
  void FreshLine();

 private:
  core::ScopedTickSource tickSource{&clock};
  ShuffleSeedSource previousSeed;
};
