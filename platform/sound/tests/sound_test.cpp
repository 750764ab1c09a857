#include "platform/sound/sound.h"

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <cstdlib>
#include <vector>

#include "platform/sound/tests/wave_bytes.h"
#include "resources/resource_paths.h"

namespace {

// Sample frames of a wave resource, from its canonical header.
std::size_t FramesOf(int resource) {
  QFile file(res::WavePath(resource));
  if (!file.open(QIODevice::ReadOnly)) return 0;
  return static_cast<std::size_t>(file.size() - 44);
}

// Each test starts with the player closed and the audio driver it names: SDL's "dummy" driver
// is a device that plays into nothing; a driver name SDL does not know is a machine without
// sound.
class Sound : public testing::Test {
 protected:
  void UseDriver(const char* name) {
    sound::ShutdownSound();
    ::setenv("SDL_AUDIODRIVER", name, 1);
  }
  void TearDown() override {
    sound::ShutdownSound();
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
};

TEST_F(Sound, WithoutADeviceEveryPlayIsSilentAndNoError) {
  UseDriver("no-such-driver");
  EXPECT_EQ(sound::PlayWave(141), S_FALSE);
  EXPECT_EQ(sound::GetSoundStatus().device, sound::DeviceState::Unavailable);
  EXPECT_EQ(sound::PlayWave(139), S_FALSE);
  EXPECT_EQ(sound::PlayWaveData(sound_testing::MakeWave({})), S_FALSE);
  sound::StopSound();
  EXPECT_EQ(sound::GetSoundStatus().lastQueuedBytes, 0u);
}

TEST_F(Sound, ANewSoundReplacesTheOnePlaying) {
  UseDriver("dummy");
  ASSERT_EQ(sound::PlayWave(141), S_OK);
  sound::SoundStatus status = sound::GetSoundStatus();
  ASSERT_EQ(status.device, sound::DeviceState::Open);
  // The device takes 16-bit samples at the waves' own rate: two bytes a frame.
  EXPECT_EQ(status.deviceBytesPerSecond, 2 * 22050);
  EXPECT_EQ(status.lastQueuedBytes, 2 * FramesOf(141));

  ASSERT_EQ(sound::PlayWave(139), S_OK);
  status = sound::GetSoundStatus();
  EXPECT_EQ(status.lastQueuedBytes, 2 * FramesOf(139));
  // Nothing of the shuffle is left waiting behind the landing.
  EXPECT_LE(status.queuedBytes, status.lastQueuedBytes);

  sound::StopSound();
  EXPECT_EQ(sound::GetSoundStatus().queuedBytes, 0u);
}

TEST_F(Sound, BytesHandedInAreConvertedToTheDevicesFormat) {
  UseDriver("dummy");
  sound_testing::WaveLayout layout;
  layout.channels = 2;
  layout.bits = 16;
  layout.rate = 44100;
  layout.frames = 4410;  // a tenth of a second
  ASSERT_EQ(sound::PlayWaveData(sound_testing::MakeWave(layout)), S_OK);
  // A tenth of a second at 22050 Hz, 16-bit mono, give or take the resampler's edges.
  EXPECT_NEAR(static_cast<double>(sound::GetSoundStatus().lastQueuedBytes), 4410.0, 64.0);
}

TEST_F(Sound, WhatIsNoWaveIsRefusedAndLeavesThePlayingSoundAlone) {
  UseDriver("dummy");
  ASSERT_EQ(sound::PlayWave(140), S_OK);
  const std::size_t queued = sound::GetSoundStatus().lastQueuedBytes;
  EXPECT_EQ(sound::PlayWave(142), E_INVALIDARG);
  std::vector<std::uint8_t> junk(64, 'x');
  EXPECT_EQ(sound::PlayWaveData(junk), E_INVALIDARG);
  EXPECT_EQ(sound::GetSoundStatus().lastQueuedBytes, queued);
}

TEST_F(Sound, TheSeamRecordsPlaysAndKeepsThemFromSdl) {
  UseDriver("dummy");
  std::vector<sound::PlayRequest> plays;
  {
    sound::ScopedPlayHook record([&](const sound::PlayRequest& r) { plays.push_back(r); });
    EXPECT_EQ(sound::PlayWave(141), S_OK);
    EXPECT_EQ(sound::PlayWave(139), S_OK);
    EXPECT_EQ(sound::PlayWave(7), E_INVALIDARG);
    const std::vector<std::uint8_t> wave = sound_testing::MakeWave({});
    EXPECT_EQ(sound::PlayWaveData(wave), S_OK);
    EXPECT_EQ(sound::PlayWaveData(std::vector<std::uint8_t>(8, 0)), E_INVALIDARG);
    ASSERT_EQ(plays.size(), 3u);
    EXPECT_EQ(plays[0].resource, 141);
    EXPECT_EQ(plays[1].resource, 139);
    EXPECT_EQ(plays[2].resource, 0);
    EXPECT_EQ(plays[2].bytes, wave.size());
    EXPECT_EQ(sound::GetSoundStatus().device, sound::DeviceState::NotOpened);
  }
  // The guard took the hook away again: plays reach the device.
  EXPECT_EQ(sound::PlayWave(140), S_OK);
  EXPECT_EQ(plays.size(), 3u);
  EXPECT_EQ(sound::GetSoundStatus().device, sound::DeviceState::Open);
}

}  // namespace
