/*
 * Finds the format and the samples of a RIFF wave by walking its chunks from byte 12. A format
 * chunk must be accepted before the data chunk is met; the data chunk ends the walk, and chunks
 * with other tags are stepped over. The result's samples point into the caller's bytes, which must
 * outlive them.
 */
#include "platform/sound/wave_file.h"

#include <cstring>
#include <optional>

namespace sound {
namespace {

std::uint32_t Read32(const std::uint8_t* p) {
  // Widened before shifting, as a top byte of 128 or more would not fit a signed int after << 24.
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

std::uint16_t Read16(const std::uint8_t* p) {
  return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

bool IsTag(const std::uint8_t* p, const char* tag) {
  return std::memcmp(p, tag, 4) == 0;
}

constexpr std::uint16_t WAVE_FORMAT_PCM = 1;

}  // namespace

HRESULT ParseWave(std::span<const std::uint8_t> bytes, Wave& wave) {
  if (bytes.size() < 12 || !IsTag(bytes.data(), "RIFF") || !IsTag(bytes.data() + 8, "WAVE"))
    return E_INVALIDARG;
  std::optional<WaveFormat> format;
  std::size_t blockAlign = 0;
  std::size_t at = 12;
  // Chunks follow one another, each padded to an even length.
  while (at + 8 <= bytes.size()) {
    const std::uint8_t* chunk = bytes.data() + at;
    std::size_t size = Read32(chunk + 4);
    std::size_t body = at + 8;
    std::size_t available = bytes.size() - body;
    if (IsTag(chunk, "fmt ")) {
      if (size < 16 || available < 16) return E_INVALIDARG;
      const std::uint8_t* f = bytes.data() + body;
      // A rate above the int range turns negative here and is refused below.
      WaveFormat read{Read16(f + 2), static_cast<int>(Read32(f + 4)), Read16(f + 14)};
      blockAlign = Read16(f + 12);
      if (Read16(f) != WAVE_FORMAT_PCM || read.channels < 1 || read.channels > 2 ||
          read.samplesPerSecond <= 0 || (read.bitsPerSample != 8 && read.bitsPerSample != 16) ||
          blockAlign != static_cast<std::size_t>(read.channels * read.bitsPerSample / 8))
        return E_INVALIDARG;
      format = read;
    } else if (IsTag(chunk, "data")) {
      if (!format) return E_INVALIDARG;
      std::size_t length = size < available ? size : available;
      // The format check leaves blockAlign at 1 or more, so this never divides by zero. With 395
      // bytes left and frames of 4, 392 are kept.
      length -= length % blockAlign;
      wave.format = *format;
      wave.samples = bytes.subspan(body, length);
      return S_OK;
    }
    // Nothing can follow a chunk that runs past the end.
    if (size > available) break;
    at = body + size + (size & 1);
  }
  return E_INVALIDARG;
}

}  // namespace sound
