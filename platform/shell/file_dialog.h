#pragma once
// The Open and Save dialogs for saved games: the caller's title, the one filter
// "Domino Games (*.dom)", the default extension "dom"; Open takes only a file that exists,
// Save replaces an existing file without asking. Tests install a hook that supplies the name.
#include <functional>
#include <string>

#include "platform/core/scoped_hook.h"

class QFileDialog;

namespace shell {

struct FileDialogCall {
  std::string title;
  bool save;
};
using FileDialogHook = std::function<std::string(const FileDialogCall&)>;
FileDialogHook& FileDialogHookSlot();
using ScopedFileDialogHook = platform::ScopedHook<FileDialogHook, &FileDialogHookSlot>;

// Shows the dialog modally; the chosen file's path, or empty when the player cancelled.
std::string ShowGameFileDialog(const std::string& title, bool save);

// Sets a dialog up as the game's Open (save false) or Save dialog.
void ConfigureGameFileDialog(QFileDialog& dialog, const std::string& title, bool save);

}  // namespace shell
