#include "platform/shell/file_dialog.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtWidgets/QFileDialog>

#include "platform/shell/dialog_owner.h"

namespace shell {
namespace {

// Like the Windows dialogs, each one opens in the folder the last one was left in.
QString& LastFolder() {
  static QString folder;
  return folder;
}

// The default extension goes on a name typed without one, as the Windows dialogs do. Save
// takes the name as it then is; Open keeps a typed name that exists as it is.
QString WithDefaultSuffix(const QString& path, bool save) {
  QFileInfo typed(path);
  if (typed.isDir() || typed.fileName().contains(u'.')) return path;
  const QString suffixed = path + QStringLiteral(".dom");
  return save || (!typed.exists() && QFileInfo::exists(suffixed)) ? suffixed : path;
}

}  // namespace

FileDialogHook& FileDialogHookSlot() {
  static FileDialogHook hook;
  return hook;
}

void ConfigureGameFileDialog(QFileDialog& dialog, const std::string& title, bool save) {
  dialog.setWindowTitle(QString::fromStdString(title));
  // Qt's own dialog, not the desktop's: a desktop dialog in another process can open behind
  // the full-screen stay-on-top window.
  dialog.setOption(QFileDialog::DontUseNativeDialog, true);
  dialog.setNameFilter(QCoreApplication::translate("File dialog", "Domino Games (*.dom)"));
  dialog.setDefaultSuffix(QStringLiteral("dom"));
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialog.setOption(QFileDialog::DontConfirmOverwrite, save);
}

std::string ShowGameFileDialog(const std::string& title, bool save) {
  if (FileDialogHookSlot()) return FileDialogHookSlot()(FileDialogCall{title, save});
  QFileDialog dialog(DialogOwner());
  ConfigureGameFileDialog(dialog, title, save);
  if (!LastFolder().isEmpty()) dialog.setDirectory(LastFolder());
  PrepareModal(dialog);
  if (dialog.exec() != QDialog::Accepted) return {};
  LastFolder() = dialog.directory().absolutePath();
  const QStringList files = dialog.selectedFiles();
  if (files.isEmpty()) return {};
  return QFile::encodeName(WithDefaultSuffix(files.first(), save)).toStdString();
}

}  // namespace shell
