#include "tools/soundgen/recipes.h"

#include <array>
#include <cmath>

namespace soundgen {

namespace {

// Scaling comes last, so gains inside a recipe only balance its layers, while `peak` sets how loud
// the finished effect is: 0.5 for the button click against 0.9 for a shot.
Sound Mono(std::string path, Buffer b, float peak = 0.9f) {
  Normalize(b, peak);
  return {std::move(path), {std::move(b)}, false};
}

// The three envelope times add up to the full length, so nothing is held. At 0.25 s the level
// peaks at 0.0875 s, falls to 0.6 by 0.1375 s, then fades out.
Buffer Whoosh(float seconds, float from, float to, std::uint32_t seed) {
  Buffer b = Noise(seconds, seed);
  LowPass(b, from, to);
  Envelope(b, seconds * 0.35f, seconds * 0.2f, 0.6f, seconds * 0.45f);
  return b;
}

Buffer Bang(float seconds, float body, std::uint32_t seed) {
  Buffer b = Noise(seconds, seed);
  LowPass(b, 6000.0f, 300.0f);
  Decay(b, 6.0f);
  // The thump falls to 40% of its starting pitch, 180 to 72 Hz for the shot, and its sharper decay
  // lets the noise outlast it.
  Buffer thump = Tone(Wave::Sine, seconds, body, body * 0.4f);
  Decay(thump, 8.0f);
  Mix(b, thump, 1.2f);
  return b;
}

// Only the opening bang scales with `seconds`; the pieces sit at fixed times and Mix extends the
// buffer for them. In barrel_break the bang lasts 0.3 s and the fourth piece runs from 0.26 to
// 0.32 s, which sets the length.
Buffer Crack(float seconds, std::uint32_t seed, int pieces) {
  Buffer b = Bang(seconds * 0.5f, 120.0f, seed);
  for (int i = 0; i < pieces; ++i) {
    Buffer bit = Noise(0.06f, seed + 17u * static_cast<std::uint32_t>(i + 1));
    LowPass(bit, 4000.0f - 300.0f * static_cast<float>(i), 800.0f);
    Decay(bit, 5.0f);
    Mix(b, bit, 0.6f, 0.05f + 0.07f * static_cast<float>(i));
  }
  return b;
}

// A short cry: a falling tone through a closing filter, with a little breath.
Buffer Voice(float seconds, float pitch, std::uint32_t seed) {
  Buffer b = Tone(Wave::Saw, seconds, pitch, pitch * 0.7f);
  LowPass(b, 1800.0f, 500.0f);
  Buffer breath = Noise(seconds, seed);
  LowPass(breath, 2500.0f, 900.0f);
  Mix(b, breath, 0.15f);
  // The release fits only if half the length covers the 0.1 s of attack and decay, so a cry needs
  // at least 0.2 s.
  Envelope(b, 0.02f, 0.08f, 0.7f, seconds * 0.5f);
  return b;
}

// Each note but the last lasts 1.2 steps and so overlaps the next; the last rings for three. Four
// notes at 0.22 s give 3 * 0.22 + 0.66 = 1.32 s.
Buffer Jingle(const std::vector<int>& notes, float step, Wave wave) {
  Buffer b;
  for (std::size_t i = 0; i < notes.size(); ++i) {
    const bool last = i + 1 == notes.size();
    Buffer n = Tone(wave, last ? step * 3.0f : step * 1.2f, Note(notes[i]), Note(notes[i]));
    Envelope(n, 0.01f, 0.05f, 0.6f, last ? step * 2.0f : step * 0.4f);
    Mix(b, n, 0.5f, step * static_cast<float>(i));
  }
  return b;
}

// A seamless loop: every part fits a whole number of bars, and each note ends inside the loop.
Sound MusicLoop(std::string path, int root, const std::array<int, 4>& chords, float bpm,
                std::uint32_t seed) {
  const float beat = 60.0f / bpm;
  const float bar = beat * 4.0f;
  const float length = bar * 4.0f;
  Buffer left = Silence(length);
  Buffer right = Silence(length);
  for (int c = 0; c < 4; ++c) {
    const float at = bar * static_cast<float>(c);
    const int chord = root + chords[static_cast<std::size_t>(c)];
    for (int b = 0; b < 4; ++b) {  // bass on every beat
      Buffer bass = Tone(Wave::Triangle, beat * 0.9f, Note(chord - 24), Note(chord - 24));
      Envelope(bass, 0.005f, 0.1f, 0.7f, 0.1f);
      Mix(left, bass, 0.45f, at + beat * static_cast<float>(b));
      Mix(right, bass, 0.45f, at + beat * static_cast<float>(b));
    }
    for (int offset : {0, 4, 7}) {  // a soft pad, spread across the sides
      Buffer pad = Tone(Wave::Saw, bar * 0.98f, Note(chord + offset), Note(chord + offset));
      LowPass(pad, 900.0f, 700.0f);
      Envelope(pad, 0.2f, 0.3f, 0.8f, 0.3f);
      Mix(left, pad, offset == 4 ? 0.06f : 0.1f, at);
      Mix(right, pad, offset == 4 ? 0.1f : 0.06f, at);
    }
    for (int e = 0; e < 8; ++e) {  // arpeggio in eighths
      static constexpr std::array<int, 8> kArp{0, 7, 12, 7, 4, 12, 7, 4};
      const int note = chord + 12 + kArp[static_cast<std::size_t>(e)];
      Buffer n = Tone(Wave::Square, beat * 0.45f, Note(note), Note(note));
      LowPass(n, 3000.0f, 1500.0f);
      Envelope(n, 0.005f, 0.05f, 0.4f, 0.1f);
      const float pan = (e % 2 == 0) ? 0.7f : 0.4f;
      Mix(left, n, 0.12f * pan, at + beat * 0.5f * static_cast<float>(e));
      Mix(right, n, 0.12f * (1.1f - pan), at + beat * 0.5f * static_cast<float>(e));
    }
    for (int h = 0; h < 8; ++h) {  // hats
      Buffer hat = Noise(0.05f, seed + static_cast<std::uint32_t>(c * 8 + h));
      Decay(hat, 9.0f);
      Mix(left, hat, 0.05f, at + beat * 0.5f * static_cast<float>(h));
      Mix(right, hat, 0.05f, at + beat * 0.5f * static_cast<float>(h));
    }
  }
  left.resize(static_cast<std::size_t>(length * kRate));
  right.resize(left.size());
  Normalize(left, 0.8f);
  Normalize(right, 0.8f);
  return {std::move(path), {std::move(left), std::move(right)}, true};
}

// The result is shorter by `crossfade`: 1.1 s with a 0.1 s fade leaves about 1 s. The input must
// be at least as long as the fade, or the unsigned tail index would wrap.
Buffer Loop(Buffer b, float crossfade) {
  // Fold the tail onto the head so the loop point has no click.
  const auto n = static_cast<std::size_t>(crossfade * kRate);
  for (std::size_t i = 0; i < n; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(n);
    // At i = 0 the tail has full weight, so the loop opens with the sample that followed its last
    // kept one; the head then takes over gradually.
    b[i] = b[i] * t + b[b.size() - n + i] * (1.0f - t);
  }
  b.resize(b.size() - n);
  return b;
}

}  // namespace

std::vector<Sound> AllSounds() {
  std::vector<Sound> s;
  s.push_back(Mono("sfx/knife_throw", Whoosh(0.25f, 3000.0f, 900.0f, 11)));
  s.push_back(Mono("sfx/card_throw", Whoosh(0.18f, 5000.0f, 2000.0f, 12)));
  {
    // Wings beating away: a few quick gusts, and a soft coo under them.
    Buffer flutter = Silence(0.45f);
    for (int i = 0; i < 5; ++i) {
      Buffer beat = Noise(0.07f, 14u + static_cast<std::uint32_t>(i));
      LowPass(beat, 2600.0f, 900.0f);
      Envelope(beat, 0.01f, 0.02f, 0.5f, 0.03f);
      Mix(flutter, beat, 0.8f - 0.1f * static_cast<float>(i), 0.075f * static_cast<float>(i));
    }
    Buffer coo = Tone(Wave::Sine, 0.3f, 420.0f, 330.0f);
    Envelope(coo, 0.04f, 0.08f, 0.6f, 0.15f);
    Mix(flutter, coo, 0.35f, 0.05f);
    s.push_back(Mono("sfx/dove_release", std::move(flutter), 0.7f));
  }
  {
    // A soft, low swish and the pop of the stem leaving the fingers.
    Buffer swish = Whoosh(0.32f, 1600.0f, 500.0f, 15);
    Buffer pop = Tone(Wave::Sine, 0.06f, 700.0f, 300.0f);
    Decay(pop, 8.0f);
    Mix(swish, pop, 0.4f);
    s.push_back(Mono("sfx/flower_throw", std::move(swish), 0.75f));
  }
  s.push_back(Mono("sfx/hand_swap", Whoosh(0.35f, 800.0f, 2500.0f, 13), 0.6f));
  s.push_back(Mono("sfx/shot", Bang(0.3f, 180.0f, 21)));
  s.push_back(Mono("sfx/shotgun", Bang(0.55f, 110.0f, 22)));
  s.push_back(Mono("sfx/explosion", Bang(1.2f, 60.0f, 23)));
  s.push_back(Mono("sfx/barrel_break", Crack(0.6f, 31, 4)));
  s.push_back(Mono("sfx/box_break", Crack(0.45f, 32, 3)));
  {
    // A plate of armour knocked off: a dull metal clank, its partials out of tune with each
    // other, over a short scrape.
    Buffer clank = Silence(0.5f);
    const float partials[] = {520.0f, 1130.0f, 1790.0f};
    for (int i = 0; i < 3; ++i) {
      Buffer ring = Tone(Wave::Sine, 0.45f, partials[i], partials[i] * 0.97f);
      Decay(ring, 9.0f + 4.0f * static_cast<float>(i));
      Mix(clank, ring, 0.45f - 0.1f * static_cast<float>(i));
    }
    Buffer scrape = Noise(0.12f, 34);
    LowPass(scrape, 5000.0f, 1500.0f);
    Decay(scrape, 12.0f);
    Mix(clank, scrape, 0.4f);
    s.push_back(Mono("sfx/armour_break", std::move(clank), 0.8f));
  }
  {
    Buffer glass = Silence(0.6f);
    for (int i = 0; i < 6; ++i) {
      Buffer ping = Tone(Wave::Sine, 0.3f, 2500.0f + 450.0f * static_cast<float>(i), 2300.0f);
      Decay(ping, 6.0f);
      Mix(glass, ping, 0.3f, 0.03f * static_cast<float>(i));
    }
    Buffer hiss = Noise(0.3f, 33);
    LowPass(hiss, 9000.0f, 3000.0f);
    Decay(hiss, 5.0f);
    Mix(glass, hiss, 0.5f);
    s.push_back(Mono("sfx/glass_shatter", std::move(glass)));
  }
  s.push_back(Mono("sfx/enemy_hit_1", Voice(0.25f, 220.0f, 41)));
  s.push_back(Mono("sfx/enemy_hit_2", Voice(0.22f, 260.0f, 42)));
  s.push_back(Mono("sfx/enemy_hit_3", Voice(0.28f, 190.0f, 43)));
  s.push_back(Mono("sfx/enemy_death", Voice(0.7f, 240.0f, 44)));
  {
    Buffer coin = Tone(Wave::Square, 0.08f, Note(14), Note(14));
    Mix(coin, Tone(Wave::Square, 0.25f, Note(19), Note(19)), 1.0f, 0.07f);
    LowPass(coin, 6000.0f, 4000.0f);
    Envelope(coin, 0.002f, 0.05f, 0.6f, 0.15f);
    s.push_back(Mono("sfx/coin", std::move(coin), 0.6f));
  }
  {
    Buffer click = Tone(Wave::Sine, 0.05f, 1800.0f, 900.0f);
    Decay(click, 10.0f);
    s.push_back(Mono("sfx/button_click", std::move(click), 0.5f));
  }
  {
    Buffer pop = Tone(Wave::Sine, 0.09f, 500.0f, 1400.0f);
    Envelope(pop, 0.003f, 0.03f, 0.5f, 0.05f);
    s.push_back(Mono("sfx/bubble_pop", std::move(pop), 0.6f));
  }
  {
    Buffer zap = Tone(Wave::Saw, 0.4f, 90.0f, 60.0f);
    Buffer crackle = Noise(0.4f, 51);
    LowPass(crackle, 7000.0f, 2000.0f);
    Mix(zap, crackle, 0.5f);
    Decay(zap, 3.0f);
    s.push_back(Mono("sfx/electric_zap", std::move(zap)));
  }
  s.push_back(Mono("sfx/fail_jingle", Jingle({3, 2, 1, -2}, 0.22f, Wave::Triangle), 0.7f));
  s.push_back(Mono("sfx/win_jingle", Jingle({-9, -5, -2, 3, 7}, 0.12f, Wave::Square), 0.6f));
  s.push_back(Mono("sfx/craft_success", Jingle({-2, 3, 10}, 0.1f, Wave::Sine), 0.7f));
  {
    // Loops for the aiming hands: a steady hum and a rushing stream.
    Buffer beam = Tone(Wave::Saw, 1.1f, 110.0f, 110.0f);
    Mix(beam, Tone(Wave::Sine, 1.1f, 220.5f, 220.5f), 0.5f);
    LowPass(beam, 1200.0f, 1200.0f);
    s.push_back(Mono("sfx/beam_loop", Loop(std::move(beam), 0.1f), 0.5f));
    Buffer water = Noise(1.1f, 61);
    LowPass(water, 1500.0f, 1500.0f);
    s.push_back(Mono("sfx/water_loop", Loop(std::move(water), 0.1f), 0.5f));
    // A gust: bright noise that swells twice a loop.
    Buffer air = Noise(1.1f, 62);
    LowPass(air, 3500.0f, 3500.0f);
    Buffer gusts = Silence(1.1f);
    Mix(gusts, Whoosh(0.5f, 2500.0f, 1200.0f, 63), 0.8f, 0.0f);
    Mix(gusts, Whoosh(0.5f, 2500.0f, 1200.0f, 64), 0.8f, 0.55f);
    Mix(air, gusts, 1.0f);
    s.push_back(Mono("sfx/air_loop", Loop(std::move(air), 0.1f), 0.5f));
    // Flames: a low roar under a crackle.
    Buffer fire = Noise(1.1f, 65);
    LowPass(fire, 700.0f, 700.0f);
    Buffer crackle = Silence(1.1f);
    for (int i = 0; i < 9; ++i) {
      Buffer pop = Noise(0.04f, 66u + static_cast<std::uint32_t>(i));
      LowPass(pop, 5000.0f, 2000.0f);
      Decay(pop, 8.0f);
      Mix(crackle, pop, 0.5f, 0.11f * static_cast<float>(i) + 0.02f * static_cast<float>(i % 3));
    }
    Mix(fire, crackle, 1.0f);
    s.push_back(Mono("sfx/fire_loop", Loop(std::move(fire), 0.1f), 0.5f));
    // The pump: two strokes a loop, a hiss that rises and falls.
    Buffer pump = Silence(1.1f);
    Mix(pump, Whoosh(0.45f, 900.0f, 2600.0f, 75), 1.0f, 0.05f);
    Mix(pump, Whoosh(0.45f, 900.0f, 2600.0f, 76), 1.0f, 0.6f);
    Mix(pump, Tone(Wave::Sine, 1.1f, 70.0f, 70.0f), 0.15f);
    s.push_back(Mono("sfx/pump_loop", Loop(std::move(pump), 0.1f), 0.5f));
  }
  {
    // A bubble closing round an enemy: a soft falling bloop.
    Buffer bloop = Tone(Wave::Sine, 0.3f, 420.0f, 160.0f);
    Envelope(bloop, 0.01f, 0.08f, 0.6f, 0.15f);
    Buffer shimmer = Tone(Wave::Sine, 0.3f, 1300.0f, 900.0f);
    Decay(shimmer, 7.0f);
    Mix(bloop, shimmer, 0.25f);
    s.push_back(Mono("sfx/bubble_close", std::move(bloop), 0.6f));
  }
  s.push_back(MusicLoop("music/lobby_loop", -12, {0, 5, -3, 7}, 120.0f, 71));
  s.push_back(MusicLoop("music/level_loop", -10, {0, -4, 3, -2}, 120.0f, 72));
  return s;
}

}  // namespace soundgen
