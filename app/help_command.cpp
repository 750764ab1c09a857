#include "app/help_command.h"

#include <QWidget>

#include <string>

#include "platform/core/message_types.h"
#include "platform/shell/help.h"
#include "platform/shell/message_box.h"
#include "platform/shell/minimize.h"

void OnHelp(QWidget* mainWindow) {
  if (mainWindow) shell::ShowMinimized(mainWindow);
  const std::string file = shell::HelpFilePath();
  if (!shell::OpenHelp(file, "index")) {
    // The box must not wait unseen behind a minimized window: the game comes back as it was.
    if (mainWindow) mainWindow->setWindowState(mainWindow->windowState() & ~Qt::WindowMinimized);
    shell::MessageBox(std::string(NO_HELP_MESSAGE) + ":\n" + file, MB_ICONEXCLAMATION);
  }
}
