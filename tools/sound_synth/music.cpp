#include <array>

#include "tools/sound_synth/sound_set.h"
#include "tools/sound_synth/track.h"

namespace loftwing::tools {
namespace {

// Music carries no high partials, so a lower rate keeps the loop small.
constexpr int kRate = 11025;
constexpr float kBeatsPerMinute = 96.0f;
constexpr float kBeat = 60.0f / kBeatsPerMinute;
constexpr int kBars = 4;
constexpr int kBeatsPerBar = 4;

struct Chord {
  const char* bass;
  std::array<const char*, 4> tones;  // root, third, fifth, octave of the arpeggio
};

// I - vi - IV - V in C major, one chord a bar: light and open, for gliding.
constexpr std::array<Chord, kBars> kProgression = {{
    {"C2", {"C4", "E4", "G4", "C5"}},
    {"A1", {"A3", "C4", "E4", "A4"}},
    {"F1", {"F3", "A3", "C4", "F4"}},
    {"G1", {"G3", "B3", "D4", "G4"}},
}};

// Which chord tone each eighth note of a bar plays, an octave up.
constexpr std::array<int, 8> kArpeggio = {0, 1, 2, 3, 2, 1, 2, 1};
// A short melody over the loop, in eighth notes; nullptr rests.
constexpr std::array<const char*, 32> kMelody = {
    "E5", nullptr, "G5",    nullptr, "C6", nullptr, "B5", "G5",     //
    "A5", nullptr, nullptr, "E5",    "C6", nullptr, "A5", nullptr,  //
    "F5", nullptr, "A5",    nullptr, "C6", nullptr, "A5", "F5",     //
    "G5", nullptr, "D5",    nullptr, "B5", nullptr, "D6", nullptr,
};

float octaveUp(const char* name) {
  return 2.0f * Pitch(name);
}

void addBar(Track& track, int bar) {
  const Chord& chord = kProgression[static_cast<std::size_t>(bar)];
  const float barStart = static_cast<float>(bar * kBeatsPerBar) * kBeat;
  const float barLength = kBeatsPerBar * kBeat;

  // Pad: the chord held through the bar, ringing into the next one.
  for (int tone = 0; tone < 3; ++tone) {
    track.Add(Note{.start = barStart,
                   .hold = barLength - 0.1f,
                   .frequency = Pitch(chord.tones[static_cast<std::size_t>(tone)]),
                   .amplitude = 0.09f,
                   .wave = Wave::Triangle,
                   .envelope = {0.35f, 0.8f, 0.7f, 0.6f},
                   .vibrato = 0.002f});
  }
  // Bass on beats one and three.
  for (int beat : {0, 2}) {
    track.Add(Note{.start = barStart + beat * kBeat,
                   .hold = 1.6f * kBeat,
                   .frequency = Pitch(chord.bass) * 2.0f,
                   .amplitude = 0.32f,
                   .envelope = {0.01f, 0.4f, 0.5f, 0.15f}});
  }
  // Plucked arpeggio in eighth notes.
  for (int step = 0; step < 8; ++step) {
    const char* tone =
        chord.tones[static_cast<std::size_t>(kArpeggio[static_cast<std::size_t>(step)])];
    track.Add(Note{.start = barStart + step * kBeat / 2.0f,
                   .hold = 0.02f,
                   .frequency = octaveUp(tone),
                   .amplitude = 0.11f,
                   .wave = Wave::Triangle,
                   .envelope = {0.003f, 0.25f, 0.0f, 0.3f}});
  }
  // Melody.
  for (int step = 0; step < 8; ++step) {
    const char* note = kMelody[static_cast<std::size_t>(bar * 8 + step)];
    if (note == nullptr)
      continue;
    track.Add(Note{.start = barStart + step * kBeat / 2.0f,
                   .hold = kBeat * 0.8f,
                   .frequency = Pitch(note),
                   .amplitude = 0.16f,
                   .wave = Wave::Bell,
                   .envelope = {0.004f, 0.5f, 0.2f, 0.4f}});
  }
  // Soft shaker on the off-beats.
  for (int beat = 0; beat < kBeatsPerBar; ++beat) {
    track.Add(Noise{.start = barStart + (beat + 0.5f) * kBeat,
                    .hold = 0.01f,
                    .amplitude = 0.05f,
                    .envelope = {0.002f, 0.03f, 0.0f, 0.05f},
                    .cutoff = 3000.0f,
                    .highPass = true});
  }
}

}  // namespace

SynthesisedSound BackgroundMusic() {
  Track track(kRate, kBars * kBeatsPerBar * kBeat, true);
  for (int bar = 0; bar < kBars; ++bar)
    addBar(track, bar);
  return {"ingame-bgmusic", kRate, track.Render(0.7f)};
}

}  // namespace loftwing::tools
