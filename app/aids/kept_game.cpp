/*
 * Carries a game in progress over from one run to the next in a single file. ReadyToExit writes it
 * through KeepGameAtExit, and OpenKeptGame reads it back and removes it, so a kept game is offered
 * once.
 */
#include "app/aids/kept_game.h"

#include <QCoreApplication>
#include <QString>

#include <filesystem>
#include <system_error>

#include "app/aids/aid_settings.h"
#include "app/aids/end_question.h"
#include "game/rules/playable.h"
#include "platform/core/atomic_file.h"
#include "platform/shell/state_folder.h"
#include "savegame/open_game.h"
#include "savegame/save_game_record.h"

namespace {

// The first free name beside the file, for a kept game that cannot be opened.
void SetAside(const std::string& path) {
  std::error_code ec;
  for (int n = 1; n < 1000; ++n) {
    const std::string aside = path + ".unreadable-" + std::to_string(n);
    // Renaming onto an existing file could replace it, so taken numbers are skipped: with
    // .unreadable-1 present the file becomes .unreadable-2. After 999 taken names it stays where
    // it is.
    if (std::filesystem::exists(aside, ec)) continue;
    std::filesystem::rename(path, aside, ec);
    return;
  }
}

}  // namespace

std::string KeptGamePath() {
  return shell::StateFolder() + "/kept-game.dom";
}

bool KeepGameAtExit(std::string& error) {
  const std::string path = KeptGamePath();
  if (!GameInProgress()) {
    std::error_code ec;
    std::filesystem::remove(path, ec);
    return true;
  }
  // The folder must exist before the file is written; whichever step fails leaves its reason in
  // error.
  return shell::MakeStateFolder(error) && core::WriteFileAtomically(path, EncodeSaveGame(), error);
}

bool ReadyToExit() {
  if (g_aids.keepGame) {
    std::string error;
    if (KeepGameAtExit(error)) return true;
    return AskYesNo(QCoreApplication::translate(
                        "KeptGame", "The game in progress cannot be kept:\n%1\nExit anyway?")
                        .arg(QString::fromStdString(error))
                        .toStdString());
  }
  return MayEndGame();
}

bool OpenKeptGame(CGameFrame& game) {
  const std::string path = KeptGamePath();
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return false;
  std::string bytes;
  SaveGameRecord record;
  // Decoding fills a separate record, so a bad file is found out before the table is touched.
  if (!core::ReadWholeFile(path, bytes) || !DecodeSaveGame(bytes, record)) {
    SetAside(path);
    return false;
  }
  g_gameMode = 2;
  RestoreGame(game, record);
  // Removed after the game is restored, so the next start does not open the same game again.
  std::filesystem::remove(path, ec);
  return true;
}
