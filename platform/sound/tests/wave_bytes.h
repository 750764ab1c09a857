/*
 * Builds a complete RIFF wave as a byte vector. MakeWave turns a WaveLayout into a header, an
 * optional extra chunk and patterned samples, appending through the Put helpers, which write
 * numbers low byte first. It checks none of the values, so a layout can also describe a wave that
 * a parser must refuse.
 */
#pragma once
// Building small RIFF waves in memory for the sound tests.
#include <cstdint>
#include <string>
#include <vector>

namespace sound_testing {

inline void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

inline void Put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
  out.push_back(static_cast<std::uint8_t>(v));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}

inline void PutTag(std::vector<std::uint8_t>& out, const char* tag) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}

struct WaveLayout {
  std::uint16_t formatTag = 1;
  std::uint16_t channels = 1;
  std::uint32_t rate = 22050;
  std::uint16_t bits = 8;
  std::uint32_t frames = 100;
  std::string chunkBeforeData;  // an extra chunk's body, with tag "LIST", when not empty
};

inline std::vector<std::uint8_t> MakeWave(const WaveLayout& s) {
  // Bytes in one frame: 2 channels at 16 bits give 2 * 16 / 8 = 4.
  const std::uint16_t align = static_cast<std::uint16_t>(s.channels * s.bits / 8);
  std::vector<std::uint8_t> out;
  PutTag(out, "RIFF");
  Put32(out, 0);  // filled in below
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  Put32(out, 16);
  Put16(out, s.formatTag);
  Put16(out, s.channels);
  Put32(out, s.rate);
  Put32(out, s.rate * align);
  Put16(out, align);
  Put16(out, s.bits);
  if (!s.chunkBeforeData.empty()) {
    PutTag(out, "LIST");
    Put32(out, static_cast<std::uint32_t>(s.chunkBeforeData.size()));
    for (char c : s.chunkBeforeData) out.push_back(static_cast<std::uint8_t>(c));
    // The pad byte is not counted in the chunk's size: a body of 3 bytes says 3 but takes 4.
    if (s.chunkBeforeData.size() % 2) out.push_back(0);
  }
  PutTag(out, "data");
  Put32(out, s.frames * align);
  for (std::uint32_t i = 0; i < s.frames * align; ++i)
    out.push_back(static_cast<std::uint8_t>(i * 7));
  // The size leaves out the first 8 bytes: the default wave has 144 and says 136.
  const std::uint32_t riff = static_cast<std::uint32_t>(out.size() - 8);
  for (int i = 0; i < 4; ++i) out[4 + i] = static_cast<std::uint8_t>(riff >> (8 * i));
  return out;
}

}  // namespace sound_testing
