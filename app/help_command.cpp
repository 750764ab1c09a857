#include "app/help_command.h"

#include <QCoreApplication>
#include <QWidget>

#include <filesystem>
#include <string>
#include <system_error>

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
    std::error_code ec;
    const bool found = std::filesystem::is_regular_file(file, ec);
    // A page that is there but could not be shown means no program to show it was found.
    const char* why =
        found ? QT_TRANSLATE_NOOP("Help", "no program to show it was found (a web browser)")
              : QT_TRANSLATE_NOOP("Help", "the page is not installed");
    const QString message = QCoreApplication::translate("Help", NO_HELP_MESSAGE);
    shell::MessageBox(message.toStdString() + ": " +
                          QCoreApplication::translate("Help", why).toStdString() + ".\n" + file,
                      MB_ICONEXCLAMATION);
  }
}
