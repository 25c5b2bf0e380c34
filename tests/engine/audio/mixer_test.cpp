/*
 * Checks the mixer's output sample by sample with tiny clips whose values can be worked out by
 * hand. MixVoices writes interleaved stereo and keeps its own cursor and end mark in the voices it
 * is given, so repeated calls on the same vector continue where the last one stopped. The tests
 * rely on that to look at looping, new plays and the hand-over to a newer set of voices.
 */
#include "engine/audio/mixer.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace {

using engine::audio::AudioClip;
using engine::audio::MixVoices;
using engine::audio::Voice;

std::shared_ptr<const AudioClip> Clip(int channels, std::vector<float> samples) {
  return std::make_shared<const AudioClip>("clip", 48000, channels, std::move(samples));
}

Voice Playing(const AudioClip& clip, double step = 1.0, bool loop = false) {
  Voice v;
  // The voice holds a bare pointer, so the clip has to outlive it.
  v.clip = &clip;
  v.playId = 1;
  v.step = step;
  v.gainLeft = 1.0f;
  v.gainRight = 1.0f;
  v.loop = loop;
  v.playing = true;
  return v;
}

// The left channel of `frames` mixed frames.
std::vector<float> Left(std::vector<Voice>& voices, std::size_t frames) {
  // Filled with a value no clip holds, so that frames the mixer failed to write do not pass for
  // silence.
  std::vector<float> out(frames * 2, 99.0f);
  MixVoices(voices, out.data(), frames);
  std::vector<float> left;
  for (std::size_t i = 0; i < frames; ++i)
    left.push_back(out[2 * i]);
  return left;
}

using Samples = std::vector<float>;

TEST(Mixer, ResamplesByInterpolatingAndStopsAtTheEndOfAClipItDoesNotLoop) {
  auto clip = Clip(1, {0.0f, 0.4f, 0.8f});
  std::vector<Voice> voices{Playing(*clip, 0.5)};
  // Half steps read positions 0, 0.5, 1 and so on: position 0.5 gives (0 + 0.4) / 2 = 0.2.
  // Position 2.5 has no next sample and holds 0.8, and position 3 is past the end.
  EXPECT_EQ(Left(voices, 8), (Samples{0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 0.8f, 0.0f, 0.0f}));
  EXPECT_TRUE(voices[0].mixEnded);
  EXPECT_EQ(Left(voices, 2), (Samples{0.0f, 0.0f})) << "silent until the next play";
}

TEST(Mixer, LoopsWrapAndNewPlaysJumpToTheGamesCursor) {
  auto clip = Clip(1, {0.0f, 0.25f, 0.5f, 0.75f});
  std::vector<Voice> voices{Playing(*clip, 1.0, true)};
  EXPECT_EQ(Left(voices, 6), (Samples{0.0f, 0.25f, 0.5f, 0.75f, 0.0f, 0.25f}));
  voices[0].cursor = 3.0;  // the game seeks without a new play: the mixer keeps its own cursor
  // Six frames of a four-frame loop leave the mixer at 6 - 4 = 2, which holds 0.5. The new playId
  // then makes it take the cursor 3, which holds 0.75.
  EXPECT_EQ(Left(voices, 1), (Samples{0.5f}));
  voices[0].playId = 2;
  EXPECT_EQ(Left(voices, 1), (Samples{0.75f}));
}

TEST(Mixer, SumsVoicesWithTheirGainsAndClamps) {
  auto stereo = Clip(2, {0.5f, -0.5f, 0.5f, -0.5f});
  auto mono = Clip(1, {0.6f, 0.6f, 0.6f, 0.6f});
  std::vector<Voice> voices{Playing(*stereo), Playing(*mono), Playing(*mono)};
  voices[0].gainRight = 0.5f;
  voices[2].playing = false;  // paused voices are silent
  std::vector<float> out(4);
  MixVoices(voices, out.data(), 2);
  // The left sum 0.5 + 0.6 = 1.1 is clamped to 1; the right is -0.5 * 0.5 + 0.6 = 0.35.
  const Samples expected{1.0f, 0.35f, 1.0f, 0.35f};
  for (std::size_t i = 0; i < out.size(); ++i)
    EXPECT_NEAR(out[i], expected[i], 1e-6f) << i;
  voices[0].step = 0.0;  // pitch 0 holds and is silent
  MixVoices(voices, out.data(), 1);
  EXPECT_FLOAT_EQ(out[1], 0.6f);
}

TEST(Mixer, CarriesItsCursorsToANewerSnapshot) {
  auto clip = Clip(1, {0.0f, 0.25f, 0.5f, 0.75f});
  std::vector<Voice> old{Playing(*clip)};
  Left(old, 2);
  std::vector<Voice> newer{Playing(*clip), Playing(*clip)};
  engine::audio::CarryMixState(old, newer);
  // The first voice resumes at frame 2 with 0.5. The second has no older counterpart and starts at
  // frame 0 with 0.
  EXPECT_EQ(Left(newer, 1), (Samples{0.5f + 0.0f}));
}

}  // namespace
