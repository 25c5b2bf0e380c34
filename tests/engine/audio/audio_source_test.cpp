#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/listener.h"
#include "engine/audio/null_audio_device.h"
#include "engine/core/callbacks.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "tests/engine/audio/audio_test_support.h"

namespace {

using engine::audio::AudioSource;
using engine::audio::AudioSystem;
using engine::audio::Listener;
using engine::audio::NullAudioDevice;
using testing_support::kAudioFrame;
using testing_support::RampClip;

class AudioSourceTest : public ::testing::Test {
 protected:
  // The volume is static and outlives the world, so it is set to full on both sides of a test; one
  // that leaves it at 0 would otherwise silence those that follow.
  AudioSourceTest() { Listener::SetVolume(1.0f); }
  ~AudioSourceTest() override { Listener::SetVolume(1.0f); }

  // Play-on-awake is turned off so that a source sounds only after an explicit Play. The
  // deactivation test depends on this when it activates the object again.
  AudioSource& MakeSource(float seconds = 1.0f) {
    auto& source = object.AddComponent<AudioSource>();
    source.SetPlayOnAwake(false);
    source.SetClip(RampClip("ramp", seconds));
    return source;
  }
  // Steps until the source stops; how many frames it played.
  int FramesUntilStopped(const AudioSource& source, int limit = 1000) {
    // The limit ends the loop for a source that would not stop by itself, such as one that loops
    // or has pitch 0. A source that is not playing gives 0.
    int frames = 0;
    while (source.IsPlaying() && frames < limit) {
      world.Step(kAudioFrame);
      ++frames;
    }
    return frames;
  }
  NullAudioDevice& Device() {
    // The cast is unchecked, so it holds only while the current audio system runs on a null
    // device.
    return static_cast<NullAudioDevice&>(AudioSystem::Current()->Device());
  }

  engine::World world;
  // Declared after the world because its initializer uses the world; members are initialized in
  // order of declaration.
  engine::GameObject& object = world.MainScene().CreateObject("Speaker");
};

struct PitchCase {
  float pitch;
  // For example, one second at pitch 1.5 lasts 64 / 1.5 = 42.67 frames, so the source stops in
  // frame 43.
  int frames;  // ceil(length / pitch / frame)
};

class AudioSourcePitchTest : public AudioSourceTest,
                             public ::testing::WithParamInterface<PitchCase> {};

TEST_P(AudioSourcePitchTest, ClipEndsAfterItsLengthOverItsPitch) {
  AudioSource& source = MakeSource(1.0f);
  source.SetPitch(GetParam().pitch);
  source.Play();
  EXPECT_EQ(FramesUntilStopped(source), GetParam().frames);
  EXPECT_EQ(source.TimeSamples(), 0) << "an ended clip is back at its start";
}

INSTANTIATE_TEST_SUITE_P(Pitches, AudioSourcePitchTest,
                         ::testing::Values(PitchCase{1.0f, 64}, PitchCase{2.0f, 32},
                                           PitchCase{0.5f, 128}, PitchCase{1.5f, 43}),
                         [](const auto& param) { return "Case" + std::to_string(param.index); });

TEST_F(AudioSourceTest, PitchZeroHoldsThePositionUntilPitchReturns) {
  AudioSource& source = MakeSource(1.0f);
  source.Play();
  world.Step(kAudioFrame);
  EXPECT_EQ(source.TimeSamples(), 16);
  source.SetPitch(0.0f);
  // Far more frames than the 64 the clip lasts, so a position that crept forward would have ended
  // it.
  for (int i = 0; i < 500; ++i)
    world.Step(kAudioFrame);
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_EQ(source.TimeSamples(), 16);
  source.SetPitch(1.0f);
  // 16 of the 1024 samples are played, and the other 1008 take 63 frames at 16 a frame.
  EXPECT_EQ(FramesUntilStopped(source), 63);
}

TEST_F(AudioSourceTest, LoopingWrapsAndPauseHolds) {
  AudioSource& source = MakeSource(0.5f);
  source.SetLoop(true);
  source.Play();
  for (int i = 0; i < 48; ++i)  // 0.75 s of a 0.5 s clip
    world.Step(kAudioFrame);
  EXPECT_TRUE(source.IsPlaying());
  // 48 frames advance 768 samples; less the clip's 512 that leaves 256, which is 0.25 s.
  EXPECT_FLOAT_EQ(source.Time(), 0.25f);
  source.Pause();
  world.Step(kAudioFrame);
  // A paused source reports that it is not playing, unlike one held by pitch 0, though both keep
  // their position.
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_FLOAT_EQ(source.Time(), 0.25f);
  source.UnPause();
  world.Step(kAudioFrame);
  EXPECT_FLOAT_EQ(source.Time(), 0.25f + kAudioFrame);
}

// Plays its object's source in its first frame callback, as game code does.
class PlayInFrame : public engine::Component, public engine::FrameUpdate {
 public:
  void Update() override {
    // Without the flag each frame would call Play again. The object must already have a source,
    // since the result of the lookup is used unchecked.
    if (!played_) GetGameObject().GetComponent<AudioSource>()->Play();
    played_ = true;
  }

 private:
  bool played_ = false;
};

TEST_F(AudioSourceTest, APlayDuringAFrameStartsAdvancingTheFrameAfter) {
  AudioSource& source = MakeSource(1.0f);
  object.AddComponent<PlayInFrame>();
  world.Step(kAudioFrame);  // starts the component, which plays
  EXPECT_TRUE(source.IsPlaying());
  // The frame in which Play was called does not count towards the clip, so all 64 frames are still
  // to come.
  EXPECT_EQ(source.TimeSamples(), 0);
  EXPECT_EQ(FramesUntilStopped(source), 64);
}

TEST_F(AudioSourceTest, DeactivatingTheObjectStopsTheSource) {
  AudioSource& source = MakeSource();
  source.Play();
  world.Step(kAudioFrame);
  object.SetActive(false);
  EXPECT_FALSE(source.IsPlaying());
  object.SetActive(true);
  EXPECT_FALSE(source.IsPlaying()) << "play-on-awake is off";
}

TEST_F(AudioSourceTest, NothingToPlayReportsNotPlayingAtOnce) {
  AudioSource& source = MakeSource();
  source.SetClip(nullptr);
  source.Play();
  EXPECT_FALSE(source.IsPlaying());

  // Capturing starts after the play without a clip, so the one warning counted comes from playing
  // the disabled source.
  engine::ScopedLogCapture log;
  AudioSource& disabled = MakeSource();
  disabled.SetEnabled(false);
  disabled.Play();
  EXPECT_FALSE(disabled.IsPlaying());
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "\"Speaker\""), 1);
}

TEST_F(AudioSourceTest, DeviceHearsEachPlayWithTheListenersVolume) {
  AudioSource& source = MakeSource();
  source.SetVolume(0.5f);
  source.Play();
  world.Step(kAudioFrame);
  Listener::SetVolume(0.0f);  // sound off
  source.Play();
  world.Step(kAudioFrame);
  const auto& plays = Device().Plays();
  ASSERT_EQ(plays.size(), 2u);
  EXPECT_EQ(plays[0].clip, "ramp");
  EXPECT_FLOAT_EQ(plays[0].gainLeft, 0.5f);
  EXPECT_FLOAT_EQ(static_cast<float>(plays[0].step),
                  static_cast<float>(static_cast<double>(testing_support::kClipRate) /
                                     NullAudioDevice::kSampleRate));
  EXPECT_EQ(plays[1].gainLeft, 0.0f);
  EXPECT_EQ(plays[1].gainRight, 0.0f);
}

TEST_F(AudioSourceTest, PlacedSoundFadesWithDistanceAndPansToItsSide) {
  engine::GameObject& ear = world.MainScene().CreateObject("Ear");
  ear.AddComponent<engine::audio::AudioListener>();
  ear.GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
  AudioSource& source = MakeSource();
  source.SetSpatialBlend(1.0f);
  source.SetMinDistance(2.0f);
  object.GetTransform().SetPosition({14.0f, 0.0f, 0.0f});  // 4 m to the listener's right
  source.Play();
  world.Step(kAudioFrame);
  const auto& voice = Device().Voices().at(0);
  // The distance is 14 - 10 = 4 and the minimum 2, which gives a gain of 2 / 4 = 0.5. The source
  // is fully to the right, so the left side gets nothing.
  EXPECT_FLOAT_EQ(voice.gainLeft, 0.0f);
  EXPECT_FLOAT_EQ(voice.gainRight, 0.5f);
}

struct GainCase {
  // The side runs from -1 at the far left to 1 at the far right.
  float blend, distance, side;
  float left, right;
};

TEST(PlacedGains, BlendAttenuationAndSides) {
  // In the last row the attenuation is 1 / 2 and side 0.5 halves the left channel, giving placed
  // gains of 0.25 and 0.5. Blending half of each with half of the flat gain 1 yields 0.625 and
  // 0.75.
  const GainCase cases[] = {
      {0.0f, 100.0f, 1.0f, 1.0f, 1.0f},  // flat sounds ignore place
      {1.0f, 0.5f, 0.0f, 1.0f, 1.0f},    // inside the minimum distance
      {1.0f, 4.0f, 0.0f, 0.25f, 0.25f},  // min / distance
      {1.0f, 1e6f, 0.0f, 0.01f, 0.01f},  // no quieter than at the maximum distance
      {1.0f, 1.0f, -1.0f, 1.0f, 0.0f},   // hard left
      {0.5f, 2.0f, 0.5f, 0.625f, 0.75f},
  };
  for (const GainCase& c : cases) {
    const auto [left, right] = AudioSystem::PlacedGains(c.blend, c.distance, c.side, 1.0f, 100.0f);
    EXPECT_FLOAT_EQ(left, c.left) << "blend " << c.blend << " distance " << c.distance;
    EXPECT_FLOAT_EQ(right, c.right) << "blend " << c.blend << " distance " << c.distance;
  }
}

}  // namespace

namespace {

// A headless run of hours sends the device a play every few frames.
TEST(NullAudioDeviceRecord, KeepsTheLatestPlaysWithoutGrowing) {
  NullAudioDevice device;
  const auto clip = RampClip("hit", 0.1f);
  engine::audio::Voice voice;
  voice.clip = clip.get();
  voice.playing = true;
  // Several times what is kept, so older plays have to be discarded along the way.
  const std::size_t total = 5 * NullAudioDevice::kKeptPlays;
  const engine::audio::PlayedSound* storage = nullptr;
  for (std::size_t i = 1; i <= total; ++i) {
    // A new id on each pass makes every Submit another play, and the gain carries its number so
    // that the order can be read back.
    voice.playId = i;
    voice.gainLeft = static_cast<float>(i);
    device.Submit(std::span<const engine::audio::Voice>(&voice, 1), i);
    // Taken once the first play is stored; a later reallocation would change the address.
    if (i == 1) storage = device.Plays().data();
  }
  const auto& plays = device.Plays();
  EXPECT_EQ(plays.data(), storage) << "the record never moved to a bigger buffer";
  ASSERT_GE(plays.size(), NullAudioDevice::kKeptPlays);
  EXPECT_EQ(plays.back().gainLeft, static_cast<float>(total));
  // Indexed from the end because the record may hold more than kKeptPlays. With K kept, the latest
  // K of 5K plays begin at number 4K + 1.
  EXPECT_EQ(plays[plays.size() - NullAudioDevice::kKeptPlays].gainLeft,
            static_cast<float>(total - NullAudioDevice::kKeptPlays + 1))
      << "the latest plays are kept in order";
}

// The record names clips by the device's own copies, which must outlive the clips and stay put
// while more names arrive than the first block holds.
TEST(NullAudioDeviceRecord, NamesStayReadableAsTheyOutgrowABlock) {
  NullAudioDevice device;
  std::vector<engine::audio::ClipPtr> clips;
  const std::size_t count = 2 * NullAudioDevice::kNameBlock / 100 + 1;
  std::uint64_t playId = 0;
  for (int round = 0; round < 2; ++round) {
    for (std::size_t i = 0; i < count; ++i) {
      if (round == 0) clips.push_back(RampClip(std::string(100, 'c') + std::to_string(i), 0.1f));
      engine::audio::Voice voice;
      voice.clip = clips[i].get();
      voice.playing = true;
      voice.playId = ++playId;
      device.Submit(std::span<const engine::audio::Voice>(&voice, 1), playId);
    }
  }
  clips.clear();
  const auto& plays = device.Plays();
  ASSERT_EQ(plays.size(), 2 * count);
  for (std::size_t i = 0; i < count; ++i) {
    EXPECT_EQ(plays[i].clip, std::string(100, 'c') + std::to_string(i));
    EXPECT_EQ(plays[i + count].clip.data(), plays[i].clip.data())
        << "a clip played again is named by the same copy";
  }
}

}  // namespace
