#pragma once
// Wave sounds on SDL2 audio. A sound plays on SDL's own audio thread, so it goes on while the
// game's thread waits; a new sound replaces the one playing. The audio device is opened on the
// first play; when there is none (or SDL cannot start its audio), every play is silent,
// returns at once and is no error.
//
// Only the game's thread calls these functions.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>

#include "platform/core/result.h"
#include "platform/core/scoped_hook.h"

namespace sound {

// Starts wave resource 139, 140 or 141 (resource_paths.h) and returns at once: S_OK when it
// plays, S_FALSE when there is no audio device, E_INVALIDARG for a number that is no wave.
HRESULT PlayWave(int resource);

// The same for a RIFF wave handed in as bytes (PCM, 1 or 2 channels, 8 or 16 bits, any rate);
// E_INVALIDARG when the bytes are no such wave. The bytes are copied.
HRESULT PlayWaveData(std::span<const std::uint8_t> wave);

// Silences the sound playing, if any.
void StopSound();

// Closes the audio device and SDL's audio; the next play opens them again.
void ShutdownSound();

// The seam: while a hook is installed, plays go to it and nothing reaches SDL.
struct PlayRequest {
  int resource;       // the wave resource, or 0 for bytes handed in
  std::size_t bytes;  // the size of the bytes handed in, or 0
};
using PlayHook = std::function<void(const PlayRequest&)>;
PlayHook& PlayHookSlot();
using ScopedPlayHook = platform::ScopedHook<PlayHook, &PlayHookSlot>;

// What the player has done, for tests and diagnostics.
enum class DeviceState { NotOpened, Open, Unavailable };
struct SoundStatus {
  DeviceState device = DeviceState::NotOpened;
  std::size_t lastQueuedBytes = 0;  // device-format bytes handed over by the latest play
  std::size_t queuedBytes = 0;      // device-format bytes not yet played
  int deviceBytesPerSecond = 0;
};
SoundStatus GetSoundStatus();

}  // namespace sound
