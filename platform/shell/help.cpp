/*
 * Locates the HTML help page relative to the running program and hands it to the desktop's viewer.
 * Finding and opening are separate steps, so a caller still has a path to name when opening fails.
 */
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

std::string HelpFilePathFor(const std::filesystem::path& programFolder,
                            const std::string& language) {
  const std::filesystem::path beside = programFolder / "help";
  // Found from the program rather than from a prefix fixed at build time, so a moved
  // installation still finds its page.
  const std::filesystem::path installed =
      (programFolder / ".." / "share" / "pivra" / "help").lexically_normal();
  // Passing ec makes a failed check count as no file instead of throwing.
  std::error_code ec;
  const std::filesystem::path folder =
      !std::filesystem::is_regular_file(beside / "index.html", ec) &&
              std::filesystem::is_regular_file(installed / "index.html", ec)
          ? installed
          : beside;
  if (!language.empty()) {
    // For "es" this is es/index.html in the folder chosen above; the other folder is not searched
    // for a translation.
    const std::filesystem::path translated = folder / language / "index.html";
    if (std::filesystem::is_regular_file(translated, ec)) return translated.string();
  }
  return (folder / "index.html").string();
}

std::string HelpFilePath(const std::string& language) {
  std::error_code ec;
  // The link names the running executable whatever the working directory; if it cannot be read,
  // the working directory stands in.
  std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
  std::filesystem::path folder = ec ? std::filesystem::current_path(ec) : program.parent_path();
  return HelpFilePathFor(folder, language);
}

bool OpenHelp(const std::string& file, const std::string& anchor) {
  if (HelpHookSlot()) return HelpHookSlot()(HelpCall{file, anchor});
  QFileInfo info(QFile::decodeName(file.c_str()));
  if (!info.isFile()) return false;
  QUrl url = QUrl::fromLocalFile(info.absoluteFilePath());
  // Set as a fragment because a '#' within the path would be encoded as part of the file name.
  if (!anchor.empty()) url.setFragment(QString::fromStdString(anchor));
  return QDesktopServices::openUrl(url);
}

}  // namespace shell
