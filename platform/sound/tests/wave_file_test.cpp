/*
 * Checks ParseWave against waves built in memory: two that it must accept, with the format or
 * sample length it reports, and a table of damaged ones that it must refuse with E_INVALIDARG. The
 * table cases start from the default layout, mono at 8 bits with 100 frames, and change one byte
 * or cut the end off.
 */
#include "platform/sound/wave_file.h"

#include <gtest/gtest.h>

#include "platform/sound/tests/wave_bytes.h"

namespace {

using sound_testing::MakeWave;
using sound_testing::WaveLayout;

TEST(ParseWave, ReadsTheFormatAndFindsTheSamplesPastOtherChunks) {
  WaveLayout layout;
  layout.channels = 2;
  layout.bits = 16;
  layout.rate = 44100;
  layout.frames = 33;
  layout.chunkBeforeData = "odd";  // padded to an even length
  std::vector<std::uint8_t> bytes = MakeWave(layout);
  sound::Wave wave;
  ASSERT_EQ(sound::ParseWave(bytes, wave), S_OK);
  EXPECT_EQ(wave.format.channels, 2);
  EXPECT_EQ(wave.format.samplesPerSecond, 44100);
  EXPECT_EQ(wave.format.bitsPerSample, 16);
  EXPECT_EQ(wave.samples.size(), 33u * 4);
  // Comparing addresses shows that the samples are a view into the parsed bytes, not a copy, and
  // that they run to the very end. The 3-byte extra chunk moves them from byte 44 to 56, and 56 +
  // 132 is the full 188.
  EXPECT_EQ(wave.samples.data() + wave.samples.size(), bytes.data() + bytes.size());
}

TEST(ParseWave, TakesACutDataChunkInWholeFrames) {
  WaveLayout layout;
  layout.channels = 2;
  layout.bits = 16;
  std::vector<std::uint8_t> bytes = MakeWave(layout);
  bytes.resize(bytes.size() - 5);  // 98 whole frames and 3 bytes of the next
  sound::Wave wave;
  ASSERT_EQ(sound::ParseWave(bytes, wave), S_OK);
  EXPECT_EQ(wave.samples.size(), 98u * 4);
}

struct BadCase {
  const char* name;
  std::size_t offset;  // byte to overwrite, or the new length when `truncate`
  std::uint8_t value;
  bool truncate;
};

class ParseWaveRefuses : public testing::TestWithParam<BadCase> {};

TEST_P(ParseWaveRefuses, Damage) {
  const BadCase& c = GetParam();
  std::vector<std::uint8_t> bytes = MakeWave(WaveLayout{});
  if (c.truncate) {
    // A cut to 30 bytes leaves 10 of the format chunk's 16.
    bytes.resize(c.offset);
  } else {
    // One byte is enough to set a small field, as numbers are stored low byte first and the high
    // bytes here are zero. Bits of 12 still agree with a block align of 1, since 12 / 8 rounds
    // down, so only the check on the bits can refuse that case.
    bytes[c.offset] = c.value;
  }
  sound::Wave wave;
  EXPECT_EQ(sound::ParseWave(bytes, wave), E_INVALIDARG);
}

// Offsets in the 44-byte header: 0 RIFF, 8 WAVE, 12 fmt, 20 format tag, 22 channels,
// 24 rate, 32 block align, 34 bits, 36 data.
INSTANTIATE_TEST_SUITE_P(
    Table, ParseWaveRefuses,
    testing::Values(BadCase{"Empty", 0, 0, true}, BadCase{"OnlyTheRiffHeader", 12, 0, true},
                    BadCase{"NotRiff", 0, 'X', false}, BadCase{"NotWave", 8, 'X', false},
                    BadCase{"NoFormatChunk", 12, 'X', false},
                    BadCase{"CompressedFormat", 20, 2, false}, BadCase{"NoChannels", 22, 0, false},
                    BadCase{"SixChannels", 22, 6, false}, BadCase{"TwelveBits", 34, 12, false},
                    BadCase{"WrongBlockAlign", 32, 3, false},
                    BadCase{"FormatChunkCutShort", 30, 0, true},
                    BadCase{"NoDataChunk", 36, 'X', false}),
    [](const testing::TestParamInfo<BadCase>& info) { return std::string(info.param.name); });

// Not a table case: 22050 has two nonzero bytes, so overwriting one cannot make it 0.
TEST(ParseWave, RefusesARateOfZero) {
  WaveLayout layout;
  layout.rate = 0;
  sound::Wave wave;
  EXPECT_EQ(sound::ParseWave(MakeWave(layout), wave), E_INVALIDARG);
}

TEST(ParseWave, RefusesADataChunkBeforeTheFormat) {
  std::vector<std::uint8_t> bytes = MakeWave(WaveLayout{});
  // Swap the tags: the first chunk now claims to be data, the second the format.
  std::copy_n("data", 4, bytes.begin() + 12);
  sound::Wave wave;
  EXPECT_EQ(sound::ParseWave(bytes, wave), E_INVALIDARG);
}

}  // namespace
