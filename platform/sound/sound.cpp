#include "platform/sound/sound.h"

#include <SDL.h>

#include <QtCore/QByteArray>
#include <QtCore/QFile>
#include <map>
#include <vector>

#include "platform/sound/wave_file.h"
#include "resources/resource_paths.h"

namespace sound {
namespace {

// The device plays 16-bit mono at the waves' own rate; SDL converts to what the hardware
// wants, and each wave is converted to this once, before it is handed over.
constexpr int DEVICE_RATE = 22050;
constexpr SDL_AudioFormat DEVICE_FORMAT = AUDIO_S16SYS;
constexpr int DEVICE_CHANNELS = 1;

struct Player {
  DeviceState state = DeviceState::NotOpened;
  SDL_AudioDeviceID device = 0;
  std::size_t lastQueuedBytes = 0;
  std::map<int, std::vector<std::uint8_t>> converted;  // by wave resource
};

Player& ThePlayer() {
  static Player player;
  return player;
}

// Opens the device on first use; false when there is none, and then it is not tried again
// until ShutdownSound, so a machine without sound pays for the attempt once.
bool EnsureDevice(Player& player) {
  if (player.state == DeviceState::Open) return true;
  if (player.state == DeviceState::Unavailable) return false;
  player.state = DeviceState::Unavailable;
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Pivra");
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  SDL_AudioSpec desired{};
  desired.freq = DEVICE_RATE;
  desired.format = DEVICE_FORMAT;
  desired.channels = DEVICE_CHANNELS;
  desired.samples = 512;
  SDL_AudioSpec obtained{};
  player.device = SDL_OpenAudioDevice(nullptr, 0, &desired, &obtained, 0);
  if (player.device == 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  SDL_PauseAudioDevice(player.device, 0);
  player.state = DeviceState::Open;
  return true;
}

// The wave's samples in the device's format, or false when the bytes are no usable wave.
bool Convert(std::span<const std::uint8_t> bytes, std::vector<std::uint8_t>& out) {
  Wave wave;
  if (FAILED(ParseWave(bytes, wave))) return false;
  SDL_AudioFormat from = wave.format.bitsPerSample == 8 ? AUDIO_U8 : AUDIO_S16LSB;
  SDL_AudioCVT cvt;
  int built =
      SDL_BuildAudioCVT(&cvt, from, static_cast<Uint8>(wave.format.channels),
                        wave.format.samplesPerSecond, DEVICE_FORMAT, DEVICE_CHANNELS, DEVICE_RATE);
  if (built < 0) return false;
  out.assign(wave.samples.begin(), wave.samples.end());
  if (built == 0) return true;
  // SDL converts in place, in a buffer large enough for the longer of the two forms.
  const int length = static_cast<int>(out.size());
  out.resize(out.size() * static_cast<std::size_t>(cvt.len_mult));
  cvt.buf = out.data();
  cvt.len = length;
  if (SDL_ConvertAudio(&cvt) != 0) return false;
  out.resize(static_cast<std::size_t>(cvt.len_cvt));
  return true;
}

// Replaces whatever is playing with these samples.
void Queue(Player& player, const std::vector<std::uint8_t>& samples) {
  SDL_ClearQueuedAudio(player.device);
  SDL_QueueAudio(player.device, samples.data(), static_cast<Uint32>(samples.size()));
  player.lastQueuedBytes = samples.size();
}

}  // namespace

PlayHook& PlayHookSlot() {
  static PlayHook hook;
  return hook;
}

HRESULT PlayWave(int resource) {
  const char* path = res::WavePath(resource);
  if (!path) return E_INVALIDARG;
  if (PlayHookSlot()) {
    PlayHookSlot()(PlayRequest{resource, 0});
    return S_OK;
  }
  Player& player = ThePlayer();
  if (!EnsureDevice(player)) return S_FALSE;
  auto cached = player.converted.find(resource);
  if (cached == player.converted.end()) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return E_FAIL;
    QByteArray bytes = file.readAll();
    std::vector<std::uint8_t> samples;
    if (!Convert({reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                  static_cast<std::size_t>(bytes.size())},
                 samples))
      return E_FAIL;
    cached = player.converted.emplace(resource, std::move(samples)).first;
  }
  Queue(player, cached->second);
  return S_OK;
}

HRESULT PlayWaveData(std::span<const std::uint8_t> wave) {
  if (PlayHookSlot()) {
    Wave parsed;
    if (FAILED(ParseWave(wave, parsed))) return E_INVALIDARG;
    PlayHookSlot()(PlayRequest{0, wave.size()});
    return S_OK;
  }
  std::vector<std::uint8_t> samples;
  if (!Convert(wave, samples)) return E_INVALIDARG;
  Player& player = ThePlayer();
  if (!EnsureDevice(player)) return S_FALSE;
  Queue(player, samples);
  return S_OK;
}

void StopSound() {
  Player& player = ThePlayer();
  if (player.state == DeviceState::Open) SDL_ClearQueuedAudio(player.device);
}

void ShutdownSound() {
  Player& player = ThePlayer();
  if (player.state == DeviceState::Open) {
    SDL_CloseAudioDevice(player.device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  player = Player{};
}

SoundStatus GetSoundStatus() {
  const Player& player = ThePlayer();
  SoundStatus status;
  status.device = player.state;
  status.lastQueuedBytes = player.lastQueuedBytes;
  if (player.state == DeviceState::Open) {
    status.queuedBytes = SDL_GetQueuedAudioSize(player.device);
    status.deviceBytesPerSecond = DEVICE_RATE * DEVICE_CHANNELS * 2;
  }
  return status;
}

}  // namespace sound
