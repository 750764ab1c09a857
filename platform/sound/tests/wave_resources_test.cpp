// The three wave resources as compiled in: canonical PCM headers, mono, 8 bits, 22050 Hz,
// of their own lengths. The headers are read here byte by byte, not with the player's parser.
#include <gtest/gtest.h>

#include <QtCore/QByteArray>
#include <QtCore/QFile>
#include <cstdint>

#include "resources/resource_paths.h"

namespace {

std::uint32_t At32(const QByteArray& b, int offset) {
  auto u = [&](int i) {
    return static_cast<std::uint32_t>(static_cast<std::uint8_t>(b[offset + i]));
  };
  return u(0) | u(1) << 8 | u(2) << 16 | u(3) << 24;
}

std::uint32_t At16(const QByteArray& b, int offset) {
  return At32(b, offset) & 0xFFFF;
}

struct WaveCase {
  int resource;
  double seconds;
};

class WaveResource : public testing::TestWithParam<WaveCase> {};

TEST_P(WaveResource, IsMono8BitPcmAt22050HzOfItsLength) {
  const WaveCase& c = GetParam();
  QFile file(res::WavePath(c.resource));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << res::WavePath(c.resource);
  QByteArray b = file.readAll();
  ASSERT_GE(b.size(), 44);
  EXPECT_EQ(b.mid(0, 4), "RIFF");
  EXPECT_EQ(At32(b, 4), static_cast<std::uint32_t>(b.size() - 8));
  EXPECT_EQ(b.mid(8, 8), "WAVEfmt ");
  EXPECT_EQ(At32(b, 16), 16u);     // fmt chunk size
  EXPECT_EQ(At16(b, 20), 1u);      // PCM
  EXPECT_EQ(At16(b, 22), 1u);      // channels
  EXPECT_EQ(At32(b, 24), 22050u);  // samples per second
  EXPECT_EQ(At32(b, 28), 22050u);  // bytes per second
  EXPECT_EQ(At16(b, 32), 1u);      // block align
  EXPECT_EQ(At16(b, 34), 8u);      // bits per sample
  EXPECT_EQ(b.mid(36, 4), "data");
  const std::uint32_t frames = At32(b, 40);
  EXPECT_EQ(frames, static_cast<std::uint32_t>(b.size() - 44));
  EXPECT_NEAR(frames / 22050.0, c.seconds, 0.05);
  // Not silence: 8-bit samples centre on 128.
  int loudest = 0;
  for (int i = 44; i < b.size(); ++i)
    loudest = std::max(loudest, std::abs(static_cast<std::uint8_t>(b[i]) - 128));
  EXPECT_GT(loudest, 32);
}

INSTANTIATE_TEST_SUITE_P(Table, WaveResource,
                         testing::Values(WaveCase{139, 0.75}, WaveCase{140, 0.75},
                                         WaveCase{141, 2.5}),
                         [](const testing::TestParamInfo<WaveCase>& info) {
                           return "Wave" + std::to_string(info.param.resource);
                         });

TEST(WavePath, KnowsOnlyTheThreeWaves) {
  EXPECT_EQ(res::WavePath(138), nullptr);
  EXPECT_EQ(res::WavePath(142), nullptr);
  EXPECT_EQ(res::WavePath(0), nullptr);
}

}  // namespace
