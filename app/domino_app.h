#pragma once
// The application: start-up in this order (settings, the main frame, the fixed tables
// of the game, the start display) and the idle hook that keeps the start display turning until
// a hand is dealt.
#include <QApplication>
#include <memory>

#include "app/idle_hook.h"
#include "app/main_frame.h"
#include "app/responsive_clock.h"

class CDominoApp {
 public:
  CDominoApp(int& argc, char** argv);
  ~CDominoApp();

  // Start-up; always TRUE, whatever could not be made.
  bool InitInstance();
  // Called while the queue is empty, `count` times since the last message; TRUE asks for more.
  bool OnIdle(long count);
  // InitInstance, then the message loop until the main window closes.
  int Run();
  // `pivra FILE.dom`: the saved game named after the program is opened as Open opens it, once
  // start-up is done and the game is the active application. Without one, and with Keep my
  // game on, the game kept at the last Exit, once the start display has been shown.
  void OpenGameGivenOnCommandLine(const QStringList& arguments);

  CMainFrame* MainFrame() const { return frame.get(); }

 private:
  // Runs `open` once the game is the active application (nothing draws before).
  void WhenActive(const std::function<void()>& open);

  QApplication application;
  ResponsiveClock clock;
  core::ScopedTickSource tickSource{&clock};
  std::unique_ptr<CMainFrame> frame;
  IdleHook idleHook;
  long idleCount = 0;
};
