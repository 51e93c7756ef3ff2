#pragma once
// A mono mixing buffer for synthesis: notes (additive, band-limited waves under an ADSR envelope,
// optionally gliding in pitch) and filtered noise are added into it, then it is normalised to
// 16-bit. A wrapping track folds what rings past its end back onto its start, so it loops
// seamlessly.

#include <cstdint>
#include <vector>

namespace loftwing::tools {

enum class Wave { Sine, Triangle, Square, Saw, Bell };

struct Envelope {
  float attack = 0.005f;  // seconds to full level
  float decay = 0.1f;     // seconds from full level to the sustain level
  float sustain = 0.0f;   // level held while the note is held, 0..1
  float release = 0.05f;  // seconds to silence after the note is let go
};

struct Note {
  float start = 0.0f;  // seconds
  float hold = 0.1f;   // seconds until release
  float frequency = 440.0f;
  float endFrequency = 0.0f;  // glides to this over the note when set
  float amplitude = 0.5f;
  Wave wave = Wave::Sine;
  Envelope envelope;
  float vibrato = 0.0f;  // depth as a fraction of the frequency, at 5.5 Hz
};

struct Noise {
  float start = 0.0f;
  float hold = 0.1f;
  float amplitude = 0.5f;
  Envelope envelope;
  float cutoff = 4000.0f;  // low-pass corner in Hz at the start
  float endCutoff = 0.0f;  // sweeps to this over the sound when set
  bool highPass = false;   // keep what is above the corner instead
};

class Track {
 public:
  Track(int frequency, float seconds, bool wrap = false);

  int frequency() const { return frequency_; }
  void Add(const Note& note);
  void Add(const Noise& noise);
  // Samples scaled so that the loudest reaches `peak` (0..1 of full scale).
  std::vector<std::int16_t> Render(float peak) const;

 private:
  // Adds `sample(t, along)` under the envelope from `start`, for the note's hold and release; `t`
  // is seconds into the sound and `along` its fraction done.
  template <class Sample>
  void Place(float start, float hold, const Envelope& envelope, Sample sample);
  void Mix(std::size_t index, float value);

  int frequency_;
  bool wrap_;
  std::vector<float> mix_;
  std::uint32_t noiseState_ = 0x9E3779B9u;
};

// Equal-tempered frequency of a note name such as "C5" or "F#3".
float Pitch(const char* name);

}  // namespace loftwing::tools
