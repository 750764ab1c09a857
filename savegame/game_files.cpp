/*
 * Carries out the Save and Open commands, with the file dialog passed in as a callback. An empty
 * path ends either command quietly, while a failure shows a message on the table.
 */
#include "savegame/game_files.h"

#include "platform/core/atomic_file.h"
#include "platform/core/game_text.h"
#include "platform/core/message_types.h"
#include "savegame/open_game.h"
#include "savegame/save_game_record.h"

void OnSaveGame(CGameFrame& game, const ChooseGameFile& choose) {
  const std::string path = choose(GameText::tr("Save this Domino Game").c_str(), true);
  if (path.empty()) return;
  std::string error;
  if (!core::WriteFileAtomically(path, EncodeSaveGame(), error)) {
    game.Table().MessageBox(
        GameText::Fill(GameText::tr("Can't save the game to %1\n%2"), {path, error}),
        MB_OK | MB_ICONEXCLAMATION);
  }
}

void OnOpenGame(CGameFrame& game, const ChooseGameFile& choose) {
  // Set before the dialog is shown, so it stays 2 after a cancel or a refused file.
  g_gameMode = 2;
  const std::string path = choose(GameText::tr("Open a saved Domino Game").c_str(), false);
  if (path.empty()) return;
  std::string bytes;
  // Decoded here first, so the table is touched only once the whole file has been accepted.
  SaveGameRecord record;
  // No more than a saved game and one byte is read, whatever the file is.
  if (core::ReadRegularFile(path, SAVE_GAME_BYTES, bytes) != core::ReadResult::READ ||
      !DecodeSaveGame(bytes, record)) {
    game.Table().MessageBox(GameText::tr("Can't open game!"), MB_OK);
    return;
  }
  RestoreGame(game, record);
}
