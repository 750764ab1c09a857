// Deals a seeded game, plays a number of turns with the real game code on the real table
// scene, renders the table offscreen through the stage and writes a PNG: how anyone looks at
// the table without a window.
//
//   render-table [--seed N] [--turns N] [--size WxH] [--start] [--set N] [--background N]
//                [--save game.dom] out.png
//
// --turns counts the player's actions (a play or a draw), each answered by Puter; --start
// renders the start display (the double six on black) instead of a game; --save also writes the
// game as it stands to a .dom file that the game can open.
#include <QImage>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/offscreen_table.h"
#include "game/auto_player.h"
#include "game/game_frame.h"
#include "platform/core/atomic_file.h"
#include "platform/core/clock.h"
#include "savegame/save_game_record.h"

namespace {

unsigned seed = 1;
unsigned Seed() {
  return seed;
}

int Usage() {
  std::fprintf(stderr,
               "usage: render-table [--seed N] [--turns N] [--size WxH] [--start] [--set N] "
               "[--background N] [--save game.dom] out.png\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  int turns = 10, width = 1280, height = 720;
  bool startDisplay = false;
  int dominoSet = 1, background = 1;
  const char* out = nullptr;
  const char* save = nullptr;
  for (int i = 1; i < argc; ++i) {
    auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    const char* a = argv[i];
    const char* v = nullptr;
    if (std::strcmp(a, "--seed") == 0 && (v = value())) {
      seed = static_cast<unsigned>(std::strtoul(v, nullptr, 10));
    } else if (std::strcmp(a, "--turns") == 0 && (v = value())) {
      turns = std::atoi(v);
    } else if (std::strcmp(a, "--size") == 0 && (v = value())) {
      if (std::sscanf(v, "%dx%d", &width, &height) != 2 || width < 1 || height < 1 ||
          width > 8192 || height > 8192) {
        return Usage();
      }
    } else if (std::strcmp(a, "--set") == 0 && (v = value())) {
      dominoSet = std::atoi(v);
    } else if (std::strcmp(a, "--background") == 0 && (v = value())) {
      background = std::atoi(v);
    } else if (std::strcmp(a, "--save") == 0 && (v = value())) {
      save = v;
    } else if (std::strcmp(a, "--start") == 0) {
      startDisplay = true;
    } else if (a[0] != '-' && out == nullptr) {
      out = a;
    } else {
      return Usage();
    }
  }
  if (out == nullptr) return Usage();

  ResetGameState();
  g_dominoSet = dominoSet;
  g_backgroundChoice = background;
  g_soundOn = 0;
  core::FakeClock clock;  // the game's pauses take no time here
  core::ScopedTickSource tickSource(&clock);
  SetShuffleSeedSource(Seed);

  OffscreenTable table(static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height),
                       PLAYER_RENDER_OPTIONS);
  if (!table.ready) {
    std::fprintf(stderr, "render-table: cannot make a device of %dx%d\n", width, height);
    return 1;
  }
  CGameFrame game(table);
  table.BuildTableScene();
  if (startDisplay) {
    game.PlaceDomino(28, C3dTriple(0.0, -7.0, 0.0), 1);
    table.dominoTable.GetScene()->SetBackgroundColor(0.0, 0.0, 0.0);
  } else {
    game.OnNewGame();
    for (int t = 0; t < turns && g_playerTurn == 1; ++t) AutoPlayerActs(game);
  }
  table.RenderTable();
  const QImage picture(reinterpret_cast<const uchar*>(table.pixels.data()), width, height,
                       width * 4, QImage::Format_RGB32);
  if (!picture.save(QString::fromLocal8Bit(out), "PNG")) {
    std::fprintf(stderr, "render-table: cannot write %s\n", out);
    return 1;
  }
  std::string error;
  if (save != nullptr && !core::WriteFileAtomically(save, EncodeSaveGame(), error)) {
    std::fprintf(stderr, "render-table: cannot write %s: %s\n", save, error.c_str());
    return 1;
  }
  std::printf("%s: %dx%d, %s, player %d, Puter %d\n", out, width, height,
              startDisplay ? "start display" : table.status.c_str(), g_playerScore, g_puterScore);
  return 0;
}
