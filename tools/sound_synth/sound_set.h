#pragma once
// The recipes of the game's sound set, one per sound id: the file name is the id plus ".wav".

#include <cstdint>
#include <string>
#include <vector>

namespace loftwing::tools {

struct SynthesisedSound {
  std::string id;
  int frequency;
  std::vector<std::int16_t> samples;
};

// The one-shot effects: button click, coins, rewards, level completed, explosion.
std::vector<SynthesisedSound> SoundEffects();
// The in-game background music, a seamless loop.
SynthesisedSound BackgroundMusic();

}  // namespace loftwing::tools
