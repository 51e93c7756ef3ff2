/*
 * Builds the one-shot effects from layered notes and noise. Each recipe opens a track of fixed
 * length, adds its layers at offsets in seconds and passes the track to a shared last step that
 * renders it to a common peak. Amplitudes therefore only set the balance between the layers of one
 * sound. These tracks do not wrap, so a layer whose start, hold and release add up to more than
 * the track length is cut off.
 */
#include "tools/sound_synth/sound_set.h"
#include "tools/sound_synth/track.h"

namespace loftwing::tools {
namespace {

// Half this rate, 11025 Hz, is the limit above which the oscillators leave out partials.
constexpr int kRate = 22050;
// The loudest sample of each effect comes out at 0.85 * 32767, about 27852.
constexpr float kPeak = 0.85f;

// The rate is read back from the track, so it matches the one the samples were made at.
SynthesisedSound finish(std::string id, const Track& track) {
  return {std::move(id), track.frequency(), track.Render(kPeak)};
}

// A soft tick: a short high blip over a click of noise.
SynthesisedSound buttonClick() {
  Track track(kRate, 0.07f);
  // The glide spans hold and release, 0.054 s, and passes about 1609 Hz halfway. The hold ends
  // during the decay, so the release fades from the level reached there.
  track.Add(Note{.start = 0.0f,
                 .hold = 0.004f,
                 .frequency = 1850.0f,
                 .endFrequency = 1400.0f,
                 .amplitude = 0.7f,
                 .envelope = {0.001f, 0.02f, 0.0f, 0.05f}});
  track.Add(Noise{.start = 0.0f,
                  .hold = 0.002f,
                  .amplitude = 0.35f,
                  .envelope = {0.0005f, 0.004f, 0.0f, 0.008f},
                  .cutoff = 6000.0f});
  return finish("button-click", track);
}

// The classic two-step pickup: a short B5 jumping to a ringing E6.
SynthesisedSound coin() {
  Track track(kRate, 0.32f);
  // The first note ends at 0.055 + 0.01 = 0.065 s, 5 ms after the second begins, so there is no
  // gap between them.
  const Envelope blip{0.002f, 0.05f, 0.6f, 0.01f};
  track.Add(Note{.start = 0.0f,
                 .hold = 0.055f,
                 .frequency = Pitch("B5"),
                 .amplitude = 0.35f,
                 .wave = Wave::Square,
                 .envelope = blip});
  track.Add(Note{.start = 0.06f,
                 .hold = 0.02f,
                 .frequency = Pitch("E6"),
                 .amplitude = 0.35f,
                 .wave = Wave::Square,
                 .envelope = {0.002f, 0.2f, 0.0f, 0.22f}});
  // An octave above the main note and shorter: it is gone at 0.23 s while the E6 rings until 0.30
  // s, so the tail grows duller as it fades.
  track.Add(Note{.start = 0.06f,
                 .hold = 0.02f,
                 .frequency = Pitch("E7"),
                 .amplitude = 0.12f,
                 .envelope = {0.002f, 0.12f, 0.0f, 0.15f}});
  return finish("coin", track);
}

// Coins landing in the balance at the end of a level: one bright bell strike.
SynthesisedSound coinLevelEnd() {
  Track track(kRate, 0.36f);
  // The release carries nearly the whole sound: 0.01 + 0.34 ends just inside the 0.36 s track.
  track.Add(Note{.start = 0.0f,
                 .hold = 0.01f,
                 .frequency = Pitch("A6"),
                 .amplitude = 0.5f,
                 .wave = Wave::Bell,
                 .envelope = {0.001f, 0.25f, 0.0f, 0.34f}});
  track.Add(Note{.start = 0.0f,
                 .hold = 0.01f,
                 .frequency = Pitch("E6"),
                 .amplitude = 0.3f,
                 .wave = Wave::Triangle,
                 .envelope = {0.002f, 0.18f, 0.0f, 0.3f}});
  return finish("coin-level-end", track);
}

// A reward arriving: a quick rising arpeggio with a shimmer on top.
SynthesisedSound coinsAwarded() {
  Track track(kRate, 0.62f);
  const char* notes[] = {"C6", "E6", "G6", "C7", "E7"};
  float start = 0.0f;
  for (const char* name : notes) {
    // Notes start 0.055 s apart but ring for 0.32 s, so they pile up into a chord. The last starts
    // at 0.22 s and ends at 0.54 s. From C7 up the top bell partial is dropped, since 2093 * 5.40
    // is about 11302 Hz.
    track.Add(Note{.start = start,
                   .hold = 0.02f,
                   .frequency = Pitch(name),
                   .amplitude = 0.4f,
                   .wave = Wave::Bell,
                   .envelope = {0.001f, 0.2f, 0.0f, 0.3f}});
    start += 0.055f;
  }
  track.Add(Noise{.start = 0.05f,
                  .hold = 0.2f,
                  .amplitude = 0.06f,
                  .envelope = {0.05f, 0.2f, 0.3f, 0.2f},
                  .cutoff = 7000.0f,
                  .highPass = true});
  return finish("coins-awarded", track);
}

// A short fanfare: a climb to a held C major chord with a little vibrato.
SynthesisedSound levelCompleted() {
  Track track(kRate, 1.3f);
  const char* climb[] = {"G4", "C5", "E5", "G5"};
  float start = 0.0f;
  for (const char* name : climb) {
    // Each step lasts 0.14 s and the next starts after 0.11 s, so neighbours overlap by 0.03 s.
    track.Add(Note{.start = start,
                   .hold = 0.09f,
                   .frequency = Pitch(name),
                   .amplitude = 0.3f,
                   .wave = Wave::Square,
                   .envelope = {0.004f, 0.08f, 0.5f, 0.05f}});
    start += 0.11f;
  }
  // After four steps start is 0.44 s, so the chord ends at 0.44 + 0.5 + 0.35 = 1.29 s, just within
  // the 1.3 s track. Lengthening the climb needs a longer track.
  for (const char* name : {"C5", "E5", "G5", "C6"}) {
    track.Add(Note{.start = start,
                   .hold = 0.5f,
                   .frequency = Pitch(name),
                   .amplitude = 0.22f,
                   .wave = Wave::Triangle,
                   .envelope = {0.01f, 0.3f, 0.6f, 0.35f},
                   .vibrato = 0.004f});
  }
  track.Add(Note{.start = start,
                 .hold = 0.5f,
                 .frequency = Pitch("C4"),
                 .amplitude = 0.25f,
                 .envelope = {0.01f, 0.3f, 0.7f, 0.35f}});
  return finish("level_completed", track);
}

// A bomb going off: a falling rumble of noise over a low thump.
SynthesisedSound explosion() {
  Track track(kRate, 1.05f);
  // Hold and release add up to exactly the track's 1.05 s. The corner falls by equal ratios,
  // passing about 648 Hz halfway.
  track.Add(Noise{.start = 0.0f,
                  .hold = 0.05f,
                  .amplitude = 0.9f,
                  .envelope = {0.003f, 0.3f, 0.3f, 1.0f},
                  .cutoff = 3000.0f,
                  .endCutoff = 140.0f});
  // The thump is over at 0.5 s, leaving the second half to the noise.
  track.Add(Note{.start = 0.0f,
                 .hold = 0.1f,
                 .frequency = 90.0f,
                 .endFrequency = 32.0f,
                 .amplitude = 0.8f,
                 .envelope = {0.002f, 0.25f, 0.2f, 0.4f}});
  return finish("explosion", track);
}

}  // namespace

std::vector<SynthesisedSound> SoundEffects() {
  std::vector<SynthesisedSound> sounds;
  sounds.push_back(buttonClick());
  sounds.push_back(coin());
  sounds.push_back(coinLevelEnd());
  sounds.push_back(coinsAwarded());
  sounds.push_back(levelCompleted());
  sounds.push_back(explosion());
  return sounds;
}

}  // namespace loftwing::tools
