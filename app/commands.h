#pragma once
// The main frame's command identifiers, as the toolbar, its shortcuts and the tests name them.
enum Command {
  ID_MINIMIZE = 32779,
  ID_NEW_GAME = 32771,
  ID_OPEN_GAME = 32775,
  ID_SAVE_GAME = 32774,
  ID_PREFERENCES = 32772,
  ID_HELP = 32773,
  ID_APP_ABOUT = 57664,
  ID_APP_EXIT = 57665,
  ID_DRAW_DOMINO = 32780,
};
