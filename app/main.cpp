#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/domino_app.h"
#include "app/window_system.h"

namespace {

QtMessageHandler qtMessages = nullptr;

// Should Qt still fail to start its window system, it says so in one line and the program
// ends with status 1 rather than by abort.
void StartupMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type != QtFatalMsg) {
    if (qtMessages != nullptr) qtMessages(type, context, message);
    return;
  }
  std::fprintf(stderr, "pivra: the window system could not be started: %s\n",
               message.toLocal8Bit().constData());
  std::_Exit(1);
}

}  // namespace

int main(int argc, char** argv) {
  if (const std::string problem = ChooseWindowSystem(); !problem.empty()) {
    std::fprintf(stderr, "%s\n", problem.c_str());
    return 1;
  }
  qtMessages = qInstallMessageHandler(StartupMessage);
  CDominoApp app(argc, argv);
  qInstallMessageHandler(qtMessages);
  return app.Run();
}
