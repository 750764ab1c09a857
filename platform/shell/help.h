#pragma once
// Help: the game's HTML help page, opened at its index by the desktop's viewer. Tests install
// a hook that records the call instead.
#include <filesystem>
#include <functional>
#include <string>

#include "platform/core/scoped_hook.h"

namespace shell {

struct HelpCall {
  std::string file;
  std::string anchor;
};
using HelpHook = std::function<bool(const HelpCall&)>;
HelpHook& HelpHookSlot();
using ScopedHelpHook = platform::ScopedHook<HelpHook, &HelpHookSlot>;

// Where the help page is: help/index.html beside the program in the build tree
// (pivra_copy_help in resources/CMakeLists.txt puts it there), else share/pivra/help/index.html
// under the prefix the program is installed in. When neither is there, the path beside the
// program, so the player is told where it was looked for. A translated page, help/<language>/
// index.html ("es", "pt_BR"), is taken instead when it is there; English is the fallback.
std::string HelpFilePath(const std::string& language = {});
// The same for a program in `programFolder`.
std::string HelpFilePathFor(const std::filesystem::path& programFolder,
                            const std::string& language = {});

// Asks the desktop to show the page at the anchor; false when the file is missing or no
// viewer would take it (the caller tells the player).
bool OpenHelp(const std::string& file, const std::string& anchor = "index");

}  // namespace shell
