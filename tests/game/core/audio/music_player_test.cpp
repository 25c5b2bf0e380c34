/*
 * Checks how the music player changes tracks when a scene is loaded, and how the settings map a
 * scene name to an event. A change runs in sequence: the source fades out for 1 s, then the track
 * is switched or cleared, then a new track fades in. The tests step eighths of a second, so eight
 * frames make one fade.
 */
#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "game/core/audio/music_player.h"
#include "game/core/audio/music_settings.h"
#include "tests/game/core/audio/audio_fixture.h"

namespace {

using Audio::Music::MusicPlayer;

// The game's own music settings: "Main" plays the lobby loop.
class MusicPlayerTest : public testing_support::AudioFixture {
 protected:
  MusicPlayer& player = world.MainScene().CreateObject("Music").AddComponent<MusicPlayer>();
  engine::Scene& main = world.CreateScene("Main");
  engine::Scene& quiet = world.CreateScene("NoMusicHere");
};

TEST_F(MusicPlayerTest, FadesInTheScenesTrackAndOutToSilenceWithoutOne) {
  ASSERT_NE(player.MusicSettings, nullptr);
  player.OnSceneLoaded(main);
  // Nothing plays yet, but the source starts at full volume: the switch waits for its fade-out.
  Frames(7, 0.125f);
  // Seven frames are 0.875 s, just short of the fade's end; the eighth completes it and the lobby
  // track takes over.
  EXPECT_EQ(player.CurrentlyPlaying, nullptr);
  Frames(1, 0.125f);
  ASSERT_NE(player.CurrentlyPlaying, nullptr);
  EXPECT_EQ(player.CurrentlyPlaying->AssetName(), "music_lobby");
  EXPECT_TRUE(player.Source()->IsPlaying());
  Frames(8, 0.125f);
  EXPECT_NEAR(player.Source()->Volume(), 0.6f, 1e-5f) << "faded in to the drawn volume";

  player.OnSceneLoaded(quiet);
  Frames(4, 0.125f);
  EXPECT_NEAR(player.Source()->Volume(), 0.3f, 1e-5f) << "half way through the 1 s fade";
  Frames(4, 0.125f);
  EXPECT_EQ(player.CurrentlyPlaying, nullptr);
  EXPECT_FALSE(player.Source()->IsPlaying());
}

TEST_F(MusicPlayerTest, SettingsFindAListedScenesTrackAndTheFirstEntryWins) {
  Audio::Music::MusicSettings settings;
  const Audio::AudioEvent* first = Event("quarter");
  // Both entries name the same scene with different events, so the result shows which one the
  // lookup prefers.
  settings.MusicSceneList = {{"Level", first}, {"Level", Event("looping")}};
  EXPECT_EQ(settings.GetAudioForCurrentScene("Level"), first);
  EXPECT_EQ(settings.GetAudioForCurrentScene("Lobby"), nullptr);
}

}  // namespace
