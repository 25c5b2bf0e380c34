/*
 * Follows pooled audio objects from the play call to their return to the pool. The tests play
 * small events through AudioEventExt, step frames of 1/64 s and check the source's volume and
 * pitch, the plays recorded by the null device or the object's pool state. Two stages matter
 * throughout: an object whose play has ended reports itself available but stays commissioned, and
 * a sweep or a decommission call then puts it back.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "game/core/audio/audio_event_ext.h"
#include "game/core/pooling/pooling_ext.h"
#include "tests/game/core/audio/audio_fixture.h"

namespace {

using Audio::AudioEventExt;
using Audio::AudioObject;

class AudioObjectTest : public testing_support::AudioFixture {};

TEST_F(AudioObjectTest, AFinishedPlayFreesItsObjectForThePooler) {
  AudioObject* ao = AudioEventExt::PoolPlay(Event("quarter"));
  ASSERT_NE(ao, nullptr);
  EXPECT_TRUE(ao->MimicSource()->IsPlaying());
  EXPECT_FLOAT_EQ(ao->MimicSource()->Volume(), 0.8f) << "the drawn volume, at once";
  AudioFrames(1);
  ASSERT_EQ(Device().Plays().size(), 1u);
  // Compares the last 11 characters, the length of "quarter.wav", so the folders in front of the
  // name do not matter.
  EXPECT_EQ(Device().Plays()[0].clip.substr(Device().Plays()[0].clip.size() - 11), "quarter.wav");
  AudioFrames(14);
  EXPECT_TRUE(ao->UpdateRunning);
  EXPECT_FALSE(ao->IsAvailable());
  AudioFrames(2);  // the clip ended at the 16th frame; the next update step sees it
  EXPECT_FALSE(ao->UpdateRunning);
  EXPECT_TRUE(ao->IsAvailable());
  EXPECT_TRUE(ao->IsCommissioned()) << "it waits for the pooler's sweep";

  autoPooler->Sweep();
  EXPECT_FALSE(ao->IsCommissioned());
  EXPECT_FALSE(ao->GetGameObject().ActiveSelf());
  EXPECT_EQ(AudioEventExt::PoolPlay(Event("quarter")), ao) << "the same object serves again";
}

TEST_F(AudioObjectTest, ThreeClipsWithAPreviousIndexNeverRepeatIt) {
  std::set<int> chosen;
  for (int i = 0; i < 40; ++i) {
    // No clip has index -2, so a play that failed to write its choice would put -2 into the set
    // and break the comparison below.
    int index = -2;
    Audio::PlayOptions options;
    options.clipIndex = &index;
    options.prevIndex = 1;
    AudioObject* ao = AudioEventExt::PoolPlay(Event("three_clips"), {}, nullptr, options);
    ASSERT_NE(ao, nullptr);
    chosen.insert(index);
    // Handing the object back at once keeps the 40 plays from piling up in service.
    ao->Decommission();
  }
  EXPECT_EQ(chosen, (std::set<int>{0, 2}));
}

TEST_F(AudioObjectTest, StartDelayHoldsPitchZeroThenFollowsTheTimeScale) {
  AudioObject* held = AudioEventExt::PoolPlay(Event("delayed"));
  AudioObject* steady = AudioEventExt::PoolPlay(Event("delayed"));
  steady->IgnoreTimeScale = true;
  engine::audio::AudioSource& source = *held->MimicSource();
  EXPECT_FLOAT_EQ(source.Volume(), 0.8f);
  // 31 frames are about 0.484 s, and the two after the loop bring the total to about 0.516 s, so
  // the event's delay has to end between those points.
  for (int frame = 0; frame < 31; ++frame) {
    AudioFrames(1);
    ASSERT_EQ(source.Pitch(), 0.0f) << "frame " << frame;
  }
  EXPECT_EQ(source.TimeSamples(), 0) << "pitch 0 holds the clip at its start";
  AudioFrames(2);
  EXPECT_FLOAT_EQ(source.Pitch(), 1.0f);
  // The scale is static and so reaches both objects; steady stays at pitch 1 because of its own
  // IgnoreTimeScale flag.
  AudioObject::TimeScale = 0.5f;
  AudioFrames(1);
  EXPECT_FLOAT_EQ(source.Pitch(), 0.5f);
  EXPECT_FLOAT_EQ(steady->MimicSource()->Pitch(), 1.0f);
}

TEST_F(AudioObjectTest, DelayedDecommissionFadesLinearlyAndReturnsToThePool) {
  AudioObject* ao = AudioEventExt::PoolPlay(Event("fading"));
  AudioFrames(1);
  ao->DelayedDecommission();
  AudioFrames(3);  // 3/64 s of the 0.1 s fade
  // The fade takes 0.1 * 64 = 6.4 frames. After three the volume is 0.8 * (1 - 0.46875) = 0.425,
  // and the four frames that follow pass the end.
  EXPECT_NEAR(ao->MimicSource()->Volume(), 0.8f * (1.0f - 3.0f / 6.4f), 1e-4f);
  EXPECT_TRUE(ao->IsCommissioned());
  AudioFrames(4);
  EXPECT_FALSE(ao->IsCommissioned());
  EXPECT_EQ(ao->MimicSource()->Volume(), 0.0f);
  EXPECT_FALSE(ao->MimicSource()->IsPlaying()) << "deactivating the object stopped its source";
}

TEST_F(AudioObjectTest, ALoopingPlayStaysOutOfThePoolUnlessItHasATimeLimit) {
  AudioObject* endless = AudioEventExt::PoolPlay(Event("looping"));
  Audio::PlayOptions limited;
  // Half a second is 32 frames, so the 64 frames below last twice as long as the limit.
  limited.loopingTimeout = 0.5f;
  AudioObject* timed = AudioEventExt::PoolPlay(Event("looping"), {}, nullptr, limited);
  AudioFrames(64);
  EXPECT_TRUE(endless->MimicSource()->IsPlaying());
  EXPECT_FALSE(endless->IsAvailable());
  EXPECT_TRUE(timed->IsAvailable());
  endless->Stop();
  AudioFrames(1);
  EXPECT_TRUE(endless->IsAvailable());
}

TEST_F(AudioObjectTest, NothingToPlayEndsAtOnceWithoutFailing) {
  AudioObject* silent = AudioEventExt::PoolPlay(Event("silent"));
  ASSERT_NE(silent, nullptr);
  AudioFrames(1);
  EXPECT_TRUE(silent->IsAvailable());
  EXPECT_TRUE(Device().Plays().empty());

  engine::ScopedLogCapture log;
  engine::assets::LoadReport report;
  // Loaded directly, because Event() would fail the test on the null expected here.
  EXPECT_EQ(assets.Load<Audio::AudioEvent>("events/missing_clip.json", report), nullptr);
  EXPECT_NE(report.ToString().find("not_there.wav"), std::string::npos) << report.ToString();
  EXPECT_EQ(AudioEventExt::PoolPlay(nullptr), nullptr);

  // With no template there is nothing to copy, so the play gives null. This call and the null
  // event above leave exactly one logged error between them.
  autoPooler->AudioObjectTemplate = nullptr;
  EXPECT_EQ(AudioEventExt::PoolPlay(Event("quarter")), nullptr);
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "AudioEventExt::"), 1);
}

TEST_F(AudioObjectTest, PlaysAtAPlaceUnderAParentAndFitsADuration) {
  engine::GameObject& hand = world.MainScene().CreateObject("Hand");
  hand.GetTransform().SetPosition({1.0f, 2.0f, 3.0f});
  Audio::PlayOptions fit;
  fit.fit = true;
  fit.fitDuration = 0.5f;  // a 1 s clip in half a second
  AudioObject* ao = AudioEventExt::PoolPlay(Event("fading"), hand.GetTransform(), fit);
  EXPECT_EQ(ao->GetTransform().Parent(), &hand.GetTransform());
  EXPECT_EQ(ao->GetTransform().Position(), engine::Vector3(1.0f, 2.0f, 3.0f));
  AudioFrames(2);
  // The pitch is the clip's length over the wanted duration: 1 / 0.5 = 2.
  EXPECT_FLOAT_EQ(ao->MimicSource()->Pitch(), 2.0f);
  // Detaching drops the parent but keeps the world position, so the object stays where the hand
  // was.
  ao->Detach();
  EXPECT_EQ(ao->GetTransform().Parent(), nullptr);
  EXPECT_EQ(ao->GetTransform().Position(), engine::Vector3(1.0f, 2.0f, 3.0f));
}

}  // namespace
