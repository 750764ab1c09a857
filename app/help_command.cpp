#include "app/help_command.h"

#include <QCoreApplication>
#include <QWidget>

#include <string>

#include "app/language.h"
#include "platform/core/message_types.h"
#include "platform/shell/help.h"
#include "platform/shell/message_box.h"
#include "platform/shell/minimize.h"

void OnHelp(QWidget* mainWindow) {
  if (mainWindow) shell::ShowMinimized(mainWindow);
  const std::string file = shell::HelpFilePath(PlayerLanguage().toStdString());
  if (!shell::OpenHelp(file, "index")) {
    // The box must not wait unseen behind a minimized window: the game comes back as it was.
    if (mainWindow) mainWindow->setWindowState(mainWindow->windowState() & ~Qt::WindowMinimized);
    const QString message = QCoreApplication::translate("Help", NO_HELP_MESSAGE);
    shell::MessageBox(message.toStdString() + ":\n" + file, MB_ICONEXCLAMATION);
  }
}
