#pragma once
// Reading a RIFF wave file held in memory: its PCM format and where its samples are.
#include <cstdint>
#include <span>

#include "platform/core/result.h"

namespace sound {

struct WaveFormat {
  int channels = 0;
  int samplesPerSecond = 0;
  int bitsPerSample = 0;  // 8 (unsigned) or 16 (signed, little-endian)
};

struct Wave {
  WaveFormat format;
  std::span<const std::uint8_t> samples;  // inside the bytes that were parsed
};

// S_OK with the wave filled in when the bytes are a PCM wave of 1 or 2 channels at 8 or 16
// bits; E_INVALIDARG otherwise. A data chunk cut short by the end of the file is taken as far
// as it goes, rounded down to whole sample frames.
HRESULT ParseWave(std::span<const std::uint8_t> bytes, Wave& wave);

}  // namespace sound
