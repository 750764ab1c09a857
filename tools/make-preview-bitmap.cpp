// Draws bitmap 137, the domino-set previews of the Preferences dialog, with the game's own
// table scene and engine: one domino of each set, seen face on, rendered at eight times the
// size, averaged down to 20x41 pixels and stacked in set order (set 1 at the top), then put in
// one 256-colour table and written as an 8-bit BMP.
//
//   cmake --build build --target make-preview-bitmap
//   build/tools/make-preview-bitmap resources/preview/bitmap-137.bmp
//
// The output is committed; run this again only to change the pictures.
#include <QColor>
#include <QImage>

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <utility>
#include <vector>

#include "game/rules/state.h"
#include "tables/offscreen_table.h"

namespace {

constexpr int WIDTH = 20;
constexpr int HEIGHT = 41;
constexpr int SETS = 6;
constexpr int SUPERSAMPLE = 8;
constexpr int PALETTE_SIZE = 256;

// The double six, the domino of the start display and of the icon.
constexpr int PREVIEW_DOMINO = 28;
// Close to the dialog's own face, for the thin rims above and below the domino.
constexpr double RIM_GREY = 0.94;

using Rgb = std::array<int, 3>;

// One domino of the set, face on, filling the picture from side to side.
QImage RenderSet(int set) {
  // Aliased: the averaging smooths the edges, and the committed bitmap was drawn so.
  const rm::RenderOptions aliased{false, 1};
  OffscreenTable table(WIDTH * SUPERSAMPLE, HEIGHT * SUPERSAMPLE, aliased);
  if (!table.ready) return QImage();
  g_dominoSet = set;
  g_backgroundChoice = 1;
  table.BuildTableScene();
  C3dScene* scene = table.dominoTable.GetScene();
  scene->SetBackgroundColor(RIM_GREY, RIM_GREY, RIM_GREY);
  const float z = TABLE_Z;
  table.dominoTable.PlaceDomino(PREVIEW_DOMINO, 6, 6, C3dTriple(0.0, 0.0, z), 1, false);

  // A narrow field from further away keeps the pips round; the domino's 2 units of length
  // take the picture's height with a hair to spare.
  const double field = 0.1;
  const double halfHeight = 1.01;
  const double halfWidth = halfHeight * WIDTH / HEIGHT;
  const double faceZ = z - 0.2;
  table.stage.viewport.SetField(field);
  scene->SetCameraPosition(C3dTriple(0.0, 0.0, faceZ - halfWidth / field));
  scene->SetCameraOrientation(C3dTriple(0.0, 0.0, 1.0), C3dTriple(0.0, 1.0, 0.0));
  table.RenderTable();

  QImage picture(WIDTH, HEIGHT, QImage::Format_RGB32);
  for (int y = 0; y < HEIGHT; ++y) {
    for (int x = 0; x < WIDTH; ++x) {
      Rgb sum{0, 0, 0};
      for (int sy = 0; sy < SUPERSAMPLE; ++sy) {
        for (int sx = 0; sx < SUPERSAMPLE; ++sx) {
          const QColor c(table.Pixel(x * SUPERSAMPLE + sx, y * SUPERSAMPLE + sy));
          sum[0] += c.red();
          sum[1] += c.green();
          sum[2] += c.blue();
        }
      }
      const int n = SUPERSAMPLE * SUPERSAMPLE;
      picture.setPixel(x, y,
                       qRgb((sum[0] + n / 2) / n, (sum[1] + n / 2) / n, (sum[2] + n / 2) / n));
    }
  }
  return picture;
}

// Median cut: the colours (with how often they occur) are split box by box along their widest
// channel until there are as many boxes as the table has entries; each box gives its average.
std::vector<Rgb> MedianCut(const std::map<Rgb, int>& histogram) {
  struct Entry {
    Rgb color;
    int count;
  };
  using Box = std::vector<Entry>;
  std::vector<Box> boxes(1);
  for (const auto& [color, count] : histogram) boxes[0].push_back({color, count});

  auto widest = [](const Box& box, int* channel) {
    int best = -1;
    for (int c = 0; c < 3; ++c) {
      const auto [lo, hi] = std::minmax_element(
          box.begin(), box.end(),
          [c](const Entry& a, const Entry& b) { return a.color[c] < b.color[c]; });
      if (hi->color[c] - lo->color[c] > best) {
        best = hi->color[c] - lo->color[c];
        *channel = c;
      }
    }
    return best;
  };
  while (static_cast<int>(boxes.size()) < PALETTE_SIZE) {
    int pick = -1, channel = 0, range = 0;
    for (int i = 0; i < static_cast<int>(boxes.size()); ++i) {
      int c = 0;
      const int r = boxes[i].size() > 1 ? widest(boxes[i], &c) : 0;
      if (r > range) pick = i, channel = c, range = r;
    }
    if (pick < 0) break;
    Box& box = boxes[pick];
    std::sort(box.begin(), box.end(), [channel](const Entry& a, const Entry& b) {
      return a.color[channel] < b.color[channel];
    });
    long total = 0;
    for (const Entry& e : box) total += e.count;
    long seen = 0;
    std::size_t cut = 1;
    while (cut < box.size() - 1 && (seen += box[cut - 1].count) < total / 2) ++cut;
    Box upper(box.begin() + static_cast<long>(cut), box.end());
    box.resize(cut);
    boxes.push_back(std::move(upper));  // last: it may move the boxes, `box` with them
  }
  std::vector<Rgb> palette;
  for (const Box& box : boxes) {
    long sum[3] = {0, 0, 0}, total = 0;
    for (const Entry& e : box) {
      for (int c = 0; c < 3; ++c) sum[c] += static_cast<long>(e.color[c]) * e.count;
      total += e.count;
    }
    palette.push_back({static_cast<int>((sum[0] + total / 2) / total),
                       static_cast<int>((sum[1] + total / 2) / total),
                       static_cast<int>((sum[2] + total / 2) / total)});
  }
  return palette;
}

int Nearest(const std::vector<Rgb>& palette, const Rgb& color) {
  int best = 0, bestDistance = 1 << 30;
  for (int i = 0; i < static_cast<int>(palette.size()); ++i) {
    int d = 0;
    for (int c = 0; c < 3; ++c) d += (palette[i][c] - color[c]) * (palette[i][c] - color[c]);
    if (d < bestDistance) best = i, bestDistance = d;
  }
  return best;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make-preview-bitmap out.bmp\n");
    return 2;
  }
  ResetGameState();
  QImage strip(WIDTH, HEIGHT * SETS, QImage::Format_RGB32);
  for (int set = 1; set <= SETS; ++set) {
    const QImage picture = RenderSet(set);
    if (picture.isNull()) {
      std::fprintf(stderr, "make-preview-bitmap: cannot make a device\n");
      return 1;
    }
    for (int y = 0; y < HEIGHT; ++y) {
      for (int x = 0; x < WIDTH; ++x)
        strip.setPixel(x, HEIGHT * (set - 1) + y, picture.pixel(x, y));
    }
  }

  auto rgbOf = [](QRgb p) { return Rgb{qRed(p), qGreen(p), qBlue(p)}; };
  std::map<Rgb, int> histogram;
  for (int y = 0; y < strip.height(); ++y) {
    for (int x = 0; x < WIDTH; ++x) ++histogram[rgbOf(strip.pixel(x, y))];
  }
  const std::vector<Rgb> palette = MedianCut(histogram);

  QImage indexed(strip.size(), QImage::Format_Indexed8);
  QList<QRgb> table(PALETTE_SIZE, qRgb(0, 0, 0));
  for (int i = 0; i < static_cast<int>(palette.size()); ++i) {
    table[i] = qRgb(palette[i][0], palette[i][1], palette[i][2]);
  }
  indexed.setColorTable(table);
  for (int y = 0; y < strip.height(); ++y) {
    for (int x = 0; x < WIDTH; ++x) {
      indexed.setPixel(x, y, static_cast<uint>(Nearest(palette, rgbOf(strip.pixel(x, y)))));
    }
  }
  if (!indexed.save(QString::fromLocal8Bit(argv[1]), "BMP")) {
    std::fprintf(stderr, "make-preview-bitmap: cannot write %s\n", argv[1]);
    return 1;
  }
  std::printf("%s: %dx%d, %zu colours in a table of %d\n", argv[1], WIDTH, HEIGHT * SETS,
              palette.size(), PALETTE_SIZE);
  return 0;
}
