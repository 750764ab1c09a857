#include "platform/shell/help.h"

#include <QtCore/QFileInfo>
#include <QtCore/QUrl>
#include <QtGui/QDesktopServices>
#include <filesystem>
#include <system_error>

namespace shell {

HelpHook& HelpHookSlot() {
  static HelpHook hook;
  return hook;
}

std::string HelpFilePath() {
  std::error_code ec;
  std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
  std::filesystem::path folder = ec ? std::filesystem::current_path(ec) : program.parent_path();
  return (folder / "help" / "index.html").string();
}

bool OpenHelp(const std::string& file, const std::string& anchor) {
  if (HelpHookSlot()) return HelpHookSlot()(HelpCall{file, anchor});
  QFileInfo info(QFile::decodeName(file.c_str()));
  if (!info.isFile()) return false;
  QUrl url = QUrl::fromLocalFile(info.absoluteFilePath());
  if (!anchor.empty()) url.setFragment(QString::fromStdString(anchor));
  return QDesktopServices::openUrl(url);
}

}  // namespace shell
