#pragma once

#include <cstdint>
#include <vector>

// A tiny synthesizer for the game's sound effects and music loops: tones, noise, envelopes and
// a filter, written into float buffers at one sample rate. Deterministic: the same recipe always
// gives the same samples.
namespace soundgen {

inline constexpr int kRate = 44100;
inline constexpr float kPi = 3.14159265358979f;

enum class Wave { Sine, Square, Saw, Triangle };

// A mono buffer of float samples at kRate.
using Buffer = std::vector<float>;

Buffer Silence(float seconds);

// A tone whose frequency slides exponentially from `from` to `to` Hz over the buffer.
Buffer Tone(Wave wave, float seconds, float from, float to);

// White noise from a fixed seed.
Buffer Noise(float seconds, std::uint32_t seed);

// Attack, decay to `sustain`, hold, release to 0, in seconds; the rest of the buffer is silent.
void Envelope(Buffer& b, float attack, float decay, float sustain, float release);

// Exponential fade from 1 to 0 over the whole buffer with the given sharpness.
void Decay(Buffer& b, float sharpness);

// One-pole low-pass, cutoff sliding from `from` to `to` Hz.
void LowPass(Buffer& b, float from, float to);

// Adds `src` times `gain` into `dst` from `at` seconds on, growing `dst` if needed.
void Mix(Buffer& dst, const Buffer& src, float gain, float at = 0.0f);

// Scales so that the loudest sample is `peak`.
void Normalize(Buffer& b, float peak);

// Frequency of a note counted in semitones from A4 (440 Hz).
float Note(int semitonesFromA4);

}  // namespace soundgen
