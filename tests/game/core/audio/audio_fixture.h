/*
 * Sets up the world in which the audio tests play their events. Construction registers the content
 * types, resets the shared random, volume and time-scale settings, and then loads the audio object
 * template into an auto pooler. Tests fetch events by name, play them through that pooler, advance
 * the world in fixed frames and read back what reached the null device or is still in service.
 */
#pragma once

#include <string>

#include "engine/assets/asset_database.h"
#include "engine/assets/template.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/listener.h"
#include "engine/audio/null_audio_device.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "game/core/audio/audio_event.h"
#include "game/core/audio/audio_object.h"
#include "game/core/audio/content_types.h"
#include "game/core/pooling/auto_pooler.h"
#include "game/core/pooling/content_types.h"
#include "tests/game/core/update_fixture.h"

namespace testing_support {

// 1/64 s frames: the 8 kHz test clips advance 125 frames a frame, so clip ends fall on frames.
constexpr float kAudioFrame = 1.0f / 64.0f;

// The update passes, an auto pooler whose audio objects come from the game's template, and the
// small events of tests/game/core/audio/data.
class AudioFixture : public UpdateFixture {
 protected:
  AudioFixture() {
    Pooling::RegisterContentTypes();
    Audio::RegisterContentTypes();
    engine::Random::InitState(7);
    engine::audio::Listener::SetVolume(1.0f);
    // A static, so a scale left behind by an earlier test in the same process would otherwise
    // change the pitches here.
    Audio::AudioObject::TimeScale = 1.0f;
    autoPooler = &world.MainScene().CreateObject("Poolers").AddComponent<Pooling::AutoPooler>();
    engine::assets::LoadReport report;
    autoPooler->AudioObjectTemplate =
        assets.Load<engine::assets::Template>("templates/audio_object.json", report);
    EXPECT_FALSE(report.HasErrors()) << report.ToString();
  }

  const Audio::AudioEvent* Event(const std::string& name) {
    engine::assets::LoadReport report;
    const auto* ae = assets.Load<Audio::AudioEvent>("events/" + name + ".json", report);
    EXPECT_NE(ae, nullptr) << report.ToString();
    return ae;
  }
  void AudioFrames(int count) { Frames(count, kAudioFrame); }
  engine::audio::NullAudioDevice& Device() {
    // The cast is unchecked, so the current audio system must be running on the null device.
    return static_cast<engine::audio::NullAudioDevice&>(
        engine::audio::AudioSystem::Current()->Device());
  }
  int InUse() const {
    // A template that has no pool yet counts as zero in use.
    const Pooling::GenericPool* pool = autoPooler->FindPool(*autoPooler->AudioObjectTemplate);
    return pool != nullptr ? pool->InUseElementsCount() : 0;
  }

  engine::assets::AssetDatabase assets{AUDIO_CONTENT_DIR, "data/"};
  Pooling::AutoPooler* autoPooler = nullptr;
};

}  // namespace testing_support
