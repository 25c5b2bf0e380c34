/*
 * Checks the sound components against a fake-time audio setup: a looping player that fades before
 * it pauses, and a listener that follows a target in the scene. Components are wired by setting
 * their fields directly, then time is stepped in audio or world frames. The order of activation
 * matters, because some of the work happens on start or on enable.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "game/core/audio/audio_sync.h"
#include "game/core/audio/loop_sound_player.h"
#include "game/core/audio/play_sound.h"
#include "game/core/audio/simple_audio_event.h"
#include "tests/game/core/audio/audio_fixture.h"

namespace {

using testing_support::kAudioFrame;

class AudioComponentsTest : public testing_support::AudioFixture {};

TEST_F(AudioComponentsTest, LoopPlayerFadesOutThenPausesAndResumesWhereItPaused) {
  engine::GameObject& hand = world.MainScene().CreateObject("Hand");
  auto& source = hand.AddComponent<engine::audio::AudioSource>();
  source.SetPlayOnAwake(false);
  source.SetLoop(true);
  // The cast is unchecked: the event must be a SimpleAudioEvent with at least one clip.
  source.SetClip(static_cast<const Audio::Events::SimpleAudioEvent*>(Event("looping"))->Clips[0]);
  auto& player = hand.AddComponent<Sounds::LoopSoundPlayer>();
  player._source = source;
  player._pauseFadeoutDuration = 0.25f;
  player.Play();
  AudioFrames(2);
  player.SmoothPause();
  AudioFrames(8);  // half of the fade
  // Sixteen frames make the whole fade, so one frame changes the volume by about 0.06. The
  // tolerance allows for being one frame off.
  EXPECT_NEAR(source.Volume(), 0.5f, 0.07f);
  EXPECT_TRUE(source.IsPlaying());
  // Seventeen frames in all, one past the end of the fade, when the source is finally paused.
  AudioFrames(9);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_FALSE(player.IsPlaying());
  const auto heldAt = source.TimeSamples();
  // No frame is stepped after this, so the checks see what Play does at once: full volume again,
  // and the position where the pause left it.
  player.Play();
  EXPECT_EQ(source.Volume(), 1.0f);
  EXPECT_EQ(source.TimeSamples(), heldAt);
  hand.SetActive(false);
  EXPECT_FALSE(player.IsPlaying()) << "disabling pauses";
}

TEST_F(AudioComponentsTest, ListenerFollowsTheSyncTargetAndSoundsAttachToIt) {
  engine::GameObject& ears = world.MainScene().CreateObject("Ears");
  auto& sync = ears.AddComponent<Audio::AudioSync>();
  Frames(1);  // starts: no listener anywhere, so one is added here
  EXPECT_NE(ears.GetComponent<engine::audio::AudioListener>(), nullptr);

  engine::GameObject& camera = world.MainScene().CreateObject("Camera");
  camera.GetTransform().SetPosition({0.0f, 1.5f, -4.0f});
  camera.AddComponent<Audio::AudioSyncTarget>();
  // The new target is taken up as soon as it is added, but the position follows only with the next
  // frame.
  EXPECT_EQ(sync.SyncToTransform(), &camera.GetTransform());
  Frames(1);
  EXPECT_EQ(ears.GetTransform().Position(), camera.GetTransform().Position());

  ears.SetActive(false);
  ears.SetActive(true);  // publishes the followed transform
  // Created inactive so that the fields and the event are set before the component starts, since
  // it plays on start.
  engine::GameObject& emitter = world.MainScene().CreateObject("Emitter", nullptr, false);
  auto& play = emitter.AddComponent<Audio::PlaySound>();
  play._useAudioSyncTrm = true;
  play.PlayOnStart = true;
  play.SetAudioEvent(Event("quarter"));
  emitter.SetActive(true);
  Frames(1);
  ASSERT_EQ(InUse(), 1);
  EXPECT_EQ(Device().Plays().size(), 1u);
}

}  // namespace
