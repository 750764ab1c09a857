#pragma once
// What the main frame tests share: the program started as it starts itself, on a settings
// folder of its own, a fixed shuffle, waits that take no time, message boxes and sounds
// recorded, and clicks on the real widgets where the engine shows the dominoes.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <functional>
#include <string>
#include <vector>

#include "app/domino_app.h"
#include "platform/core/clock.h"
#include "platform/shell/message_box.h"
#include "platform/sound/sound.h"

// A fake clock that can step in once while the game waits: the hook runs after each sleep
// until it reports that it has done its work.
class SteppingClock : public core::FakeClock {
 public:
  void Sleep(std::uint32_t ms) override;
  std::function<bool()> onSleep;
};

class MainFrameTest : public testing::Test {
 public:
  static CDominoApp* app;

 protected:
  void SetUp() override;
  void TearDown() override;

  // The settings file in this test's folder, written before Start.
  void WriteSettings(const std::string& text);
  // Start-up, as the program runs it; afterwards the window is up, active and laid out.
  void Start();

  // A toolbar button by its face ("New", "Draw", "Exit", ...) or "icon".
  void ClickButton(const char* name);
  // A left click in the 3D window where the table point shows.
  void ClickTable(const C3dTriple& point);
  // One action of the player by clicks: the down, or a hand domino that shows an open end
  // lifted and its arm's click target pressed, or Draw.
  void PlayerActs();
  // From the player's down until a hand has ended and the next one is dealt.
  void PlayHandToTheEnd();

  QString Pane(int index) const;
  float DominoZ(int domino) const;
  int SoundCount(int wave) const;
  int BoxCount(const std::string& text) const;
  // The game state against what the real table shows.
  testing::AssertionResult Consistent() const;

  CMainFrame* frame = nullptr;
  QTemporaryDir configHome;
  QByteArray savedConfigHome;
  QByteArray savedStateHome;
  SteppingClock clock;
  core::ScopedTickSource tickSource{&clock};
  std::vector<shell::MessageBoxCall> boxes;
  std::function<void(const shell::MessageBoxCall&)> onBox;
  shell::ScopedMessageBoxHook boxHook{[this](const shell::MessageBoxCall& call) {
    boxes.push_back(call);
    if (onBox) onBox(call);
    return shell::IDOK;
  }};
  std::vector<int> sounds;
  sound::ScopedPlayHook playHook{
      [this](const sound::PlayRequest& request) { sounds.push_back(request.resource); }};

 private:
  ShuffleSeedSource previousSeed = nullptr;
};

inline constexpr const char* HAND_OVER = "This hand is over.";
