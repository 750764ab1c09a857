// Deals a seeded game, plays a number of turns with the real game code on the real table
// scene, renders the table offscreen through the stage and writes a PNG: how anyone looks at
// the table without a window.
//
//   render-table [--seed N] [--turns N] [--size WxH] [--start] [--set N] [--background N]
//                [--antialias 0|1] [--samples 1|4|9|16] [--save game.dom] out.png
//
// --turns counts the player's actions (a play or a draw), each answered by Puter; --start
// renders the start display (the double six on black) instead of a game; --save also writes the
// game as it stands to a .dom file that the game can open; --antialias 0 draws aliased edges (the
// default, 1, is the game's own); --samples N draws the table at sqrt(N) times the width and
// height and box-filters it down (N samples per pixel: the many-sample picture that
// anti-aliasing is measured against). The format follows out's ending (.png, .ppm).
#include <QImage>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "display/c3d_device.h"
#include "game/puter/auto_player.h"
#include "game/puter/puter_level.h"
#include "game/rules/game_frame.h"
#include "platform/core/atomic_file.h"
#include "platform/core/clock.h"
#include "savegame/save_game_record.h"
#include "tables/offscreen_table.h"

namespace {

unsigned seed = 1;
unsigned Seed() {
  return seed;
}

int Usage() {
  std::fprintf(stderr,
               "usage: render-table [--seed N] [--turns N] [--size WxH] [--start] [--set N] "
               "[--background N] [--antialias 0|1] [--samples 1|4|9|16] [--save game.dom] "
               "out.png\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  int turns = 10, width = 1280, height = 720;
  bool startDisplay = false;
  int dominoSet = 1, background = 1, side = 1;
  rm::RenderOptions options = PLAYER_RENDER_OPTIONS;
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
    } else if (std::strcmp(a, "--antialias") == 0 && (v = value())) {
      if (std::strcmp(v, "0") != 0 && std::strcmp(v, "1") != 0) return Usage();
      options.antialias = v[0] == '1';
    } else if (std::strcmp(a, "--samples") == 0 && (v = value())) {
      const int samples = std::atoi(v);
      side = samples == 1 ? 1 : samples == 4 ? 2 : samples == 9 ? 3 : samples == 16 ? 4 : 0;
      if (side == 0) return Usage();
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

  if (width * side > 8192 || height * side > 8192) return Usage();
  OffscreenTable table(static_cast<std::uint32_t>(width * side),
                       static_cast<std::uint32_t>(height * side), options);
  if (!table.ready) {
    std::fprintf(stderr, "render-table: cannot make a device of %dx%d\n", width, height);
    return 1;
  }
  CGameFrame game(table, MakePuterPlayer);
  table.BuildTableScene();
  if (startDisplay) {
    game.PlaceDomino(28, C3dTriple(0.0, -7.0, 0.0), 1);
    table.dominoTable.GetScene()->SetBackgroundColor(0.0, 0.0, 0.0);
  } else {
    game.OnNewGame();
    for (int t = 0; t < turns && g_playerTurn == 1; ++t) AutoPlayerActs(game);
  }
  table.RenderTable();
  QImage picture(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      int sum[3] = {0, 0, 0};
      for (int j = 0; j < side; ++j)
        for (int i = 0; i < side; ++i) {
          const std::uint32_t p = table.Pixel(x * side + i, y * side + j);
          for (int c = 0; c < 3; ++c) sum[c] += static_cast<int>(p >> (8 * c) & 0xFF);
        }
      const int n = side * side;
      picture.setPixel(x, y,
                       qRgb((sum[2] + n / 2) / n, (sum[1] + n / 2) / n, (sum[0] + n / 2) / n));
    }
  if (!picture.save(QString::fromLocal8Bit(out))) {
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
