#include "savegame/game_files.h"

#include "platform/core/atomic_file.h"
#include "platform/core/message_types.h"
#include "savegame/open_game.h"
#include "savegame/save_game_record.h"

void OnSaveGame(CGameFrame& game, const ChooseGameFile& choose) {
  const std::string path = choose("Save this Domino Game", true);
  if (path.empty()) return;
  std::string error;
  if (!core::WriteFileAtomically(path, EncodeSaveGame(), error)) {
    game.Table().MessageBox("Can't save the game to " + path + "\n" + error,
                            MB_OK | MB_ICONEXCLAMATION);
  }
}

void OnOpenGame(CGameFrame& game, const ChooseGameFile& choose) {
  g_gameMode = 2;
  const std::string path = choose("Open a saved Domino Game", false);
  if (path.empty()) return;
  std::string bytes;
  SaveGameRecord record;
  // No more than a saved game and one byte is read, whatever the file is.
  if (core::ReadRegularFile(path, SAVE_GAME_BYTES, bytes) != core::ReadResult::READ ||
      !DecodeSaveGame(bytes, record)) {
    game.Table().MessageBox("Can't open game!", MB_OK);
    return;
  }
  RestoreGame(game, record);
}
