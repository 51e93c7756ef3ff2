/*
 * Mixes sounds into a float buffer and converts it to 16-bit samples. Each Add supplies a
 * generator with running state, so Place must call it once per sample in time order; the result is
 * shaped by the envelope and summed into the buffer by Mix. Rendering scales by the loudest value
 * of the whole mix, so one more sound can change the level of the others.
 */
#include "tools/sound_synth/track.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

namespace loftwing::tools {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// The release starts from the level reached when the hold ends, even in mid-attack: with attack
// 0.01 and hold 0.005 it fades from 0.5, without a jump.
float envelopeAt(const Envelope& envelope, float t, float hold) {
  auto held = [&envelope](float time) {
    if (time < envelope.attack)
      return time / envelope.attack;
    const float intoDecay = time - envelope.attack;
    if (intoDecay < envelope.decay) {
      // Exponential-looking fall that lands on the sustain level.
      const float fall = std::exp(-5.0f * intoDecay / envelope.decay);
      return envelope.sustain + (1.0f - envelope.sustain) * fall;
    }
    // The decay has not quite landed when it ends, as exp(-5) is about 0.0067; keeping that
    // remainder avoids a step.
    return envelope.sustain + (1.0f - envelope.sustain) * std::exp(-5.0f);
  };
  if (t < hold)
    return held(t);
  const float afterRelease = t - hold;
  // This also covers a release of zero, which would otherwise be divided by below.
  if (afterRelease >= envelope.release)
    return 0.0f;
  return held(hold) * (1.0f - afterRelease / envelope.release);
}

// Additive waves, partials kept under the Nyquist frequency so that nothing aliases.
float oscillate(Wave wave, double phase, float frequency, int sampleRate) {
  const double nyquist = sampleRate / 2.0;
  // At 22050 Hz a 2000 Hz tone gets partials up to 5. The fundamental is kept whatever the
  // frequency, and the inner limit avoids dividing by zero.
  const int maxPartial = std::max(1, static_cast<int>(nyquist / std::max(frequency, 1.0f)));
  double sum = 0.0;
  switch (wave) {
    case Wave::Sine:
      return static_cast<float>(std::sin(kTwoPi * phase));
    case Wave::Triangle:
      for (int k = 1; k <= std::min(maxPartial, 15); k += 2) {
        // Odd partials alternate in sign, +1, -3, +5, which together with the 1/k² weights forms
        // the triangle.
        const double sign = ((k - 1) / 2) % 2 == 0 ? 1.0 : -1.0;
        sum += sign * std::sin(kTwoPi * k * phase) / (k * k);
      }
      return static_cast<float>(sum * 8.0 / (std::numbers::pi * std::numbers::pi));
    case Wave::Square:
      for (int k = 1; k <= std::min(maxPartial, 15); k += 2)
        sum += std::sin(kTwoPi * k * phase) / k;
      return static_cast<float>(sum * 4.0 / std::numbers::pi);
    case Wave::Saw:
      for (int k = 1; k <= std::min(maxPartial, 15); ++k)
        sum += std::sin(kTwoPi * k * phase) / k;
      return static_cast<float>(sum * 2.0 / std::numbers::pi);
    case Wave::Bell: {
      // Inharmonic partials of a small struck bar.
      constexpr double kRatios[] = {1.0, 2.76, 5.40};
      constexpr double kWeights[] = {1.0, 0.45, 0.2};
      for (int i = 0; i < 3; ++i) {
        if (kRatios[i] * frequency < nyquist)
          sum += kWeights[i] * std::sin(kTwoPi * kRatios[i] * phase);
      }
      // The weights add up to 1.65, so the result stays within -1..1.
      return static_cast<float>(sum / 1.65);
    }
  }
  return 0.0f;
}

}  // namespace

Track::Track(int frequency, float seconds, bool wrap)
    : frequency_(frequency),
      wrap_(wrap),
      mix_(static_cast<std::size_t>(std::lround(seconds * frequency)), 0.0f) {}

void Track::Mix(std::size_t index, float value) {
  // In a buffer of 100 samples, index 130 lands on 30 when wrapping and is dropped otherwise.
  // Wrapping needs a buffer that is not empty.
  if (wrap_) {
    mix_[index % mix_.size()] += value;
  } else if (index < mix_.size()) {
    mix_[index] += value;
  }
}

template <class Sample>
void Track::Place(float start, float hold, const Envelope& envelope, Sample sample) {
  // Glides and sweeps run over hold and release together, so they reach their end value as the
  // sound dies away.
  const float duration = hold + envelope.release;
  const auto first = static_cast<std::size_t>(std::lround(start * frequency_));
  const auto count = static_cast<std::size_t>(std::lround(duration * frequency_));
  for (std::size_t i = 0; i < count; ++i) {
    const float t = static_cast<float>(i) / frequency_;
    Mix(first + i, envelopeAt(envelope, t, hold) * sample(t, t / duration));
  }
}

void Track::Add(const Note& note) {
  const float endFrequency = note.endFrequency > 0.0f ? note.endFrequency : note.frequency;
  double phase = 0.0;
  Place(note.start, note.hold, note.envelope, [&](float t, float along) {
    // Equal ratios in equal times sound like an even glide: 400 to 100 Hz passes 200 Hz halfway.
    float frequency = note.frequency * std::pow(endFrequency / note.frequency, along);
    frequency *= 1.0f + note.vibrato * static_cast<float>(std::sin(kTwoPi * 5.5 * t));
    const float value = note.amplitude * oscillate(note.wave, phase, frequency, frequency_);
    // Phase is accumulated, not computed from time, so a changing frequency bends the wave without
    // breaking it.
    phase += static_cast<double>(frequency) / frequency_;
    phase -= std::floor(phase);
    return value;
  });
}

void Track::Add(const Noise& noise) {
  const float endCutoff = noise.endCutoff > 0.0f ? noise.endCutoff : noise.cutoff;
  float low = 0.0f;
  Place(noise.start, noise.hold, noise.envelope, [&](float /*t*/, float along) {
    const float cutoff = noise.cutoff * std::pow(endCutoff / noise.cutoff, along);
    // One-pole smoothing factor: a 3000 Hz corner at 22050 Hz gives about 0.575.
    const float alpha =
        1.0f - static_cast<float>(std::exp(-kTwoPi * cutoff / static_cast<double>(frequency_)));
    // Xorshift would stay at zero forever, so the seed must not be zero. The state belongs to the
    // track: later noises continue the sequence, and the same order of calls repeats the same
    // samples.
    noiseState_ ^= noiseState_ << 13;
    noiseState_ ^= noiseState_ >> 17;
    noiseState_ ^= noiseState_ << 5;
    const float white = static_cast<float>(noiseState_) / 2147483648.0f - 1.0f;
    low += alpha * (white - low);
    return noise.amplitude * (noise.highPass ? white - low : low);
  });
}

std::vector<std::int16_t> Track::Render(float peak) const {
  float loudest = 0.0f;
  for (float value : mix_)
    loudest = std::max(loudest, std::abs(value));
  // A silent mix gets gain zero in place of a division by zero.
  const float gain = loudest > 0.0f ? peak / loudest : 0.0f;
  std::vector<std::int16_t> samples(mix_.size());
  std::transform(mix_.begin(), mix_.end(), samples.begin(), [gain](float value) {
    return static_cast<std::int16_t>(std::lround(std::clamp(value * gain, -1.0f, 1.0f) * 32767.0f));
  });
  return samples;
}

// Octaves count from C, so A4 is 12 * 5 + 9 = 69 and gives 440 Hz, and C5 is 72, about 523 Hz. A
// name without an octave, such as "C#", throws from stoi.
float Pitch(const char* name) {
  static constexpr int kSemitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
  const std::string text(name);
  if (text.size() < 2 || text[0] < 'A' || text[0] > 'G')
    throw std::invalid_argument("bad note name " + text);
  int semitone = kSemitones[text[0] - 'A'];
  std::size_t at = 1;
  if (text[at] == '#') {
    ++semitone;
    ++at;
  } else if (text[at] == 'b') {
    --semitone;
    ++at;
  }
  const int octave = std::stoi(text.substr(at));
  const int midi = 12 * (octave + 1) + semitone;
  return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f);
}

}  // namespace loftwing::tools
