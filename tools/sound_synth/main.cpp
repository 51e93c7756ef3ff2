// Synthesises the game's sound set (every sound id the game plays, a button click and the looping
// background music) and writes it as WAV files, so that no sound of unknown origin ships.

#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>

#include "tools/sound_synth/sound_set.h"
#include "tools/sound_synth/wav_file.h"

int main(int argc, char** argv) {
  using namespace loftwing::tools;
  std::filesystem::path out = std::filesystem::path(LOFTWING_ASSETS_DIR) / "sounds";
  CLI::App cli{"Writes the synthesised sound set as WAV files."};
  cli.add_option("--out", out, "Folder to write the WAV files to");
  CLI11_PARSE(cli, argc, argv);

  std::error_code error;
  std::filesystem::create_directories(out, error);
  std::vector<SynthesisedSound> sounds = SoundEffects();
  sounds.push_back(BackgroundMusic());
  std::uintmax_t total = 0;
  for (const SynthesisedSound& sound : sounds) {
    const std::filesystem::path file = out / (sound.id + ".wav");
    if (!WriteWav(file, sound.frequency, sound.samples)) {
      std::cerr << "cannot write " << file << "\n";
      return 1;
    }
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    total += size;
    std::cout << file.filename().string() << "  " << sound.frequency << " Hz  "
              << static_cast<double>(sound.samples.size()) / sound.frequency << " s  " << size
              << " bytes\n";
  }
  std::cout << "total " << total << " bytes\n";
  return 0;
}
