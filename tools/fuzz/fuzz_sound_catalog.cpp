// The sound catalog, "sounds/sound_catalog".
#include "fuzz_runtime.h"
#include "game/framework/sound/sound_catalog.h"

// A catalog that parses can still have refused entries, and each of those owes a one-line reason
// too.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace loftwing;
  const auto catalog = game::ParseSoundCatalog(fuzz::AsText(data, size), "sounds/sound_catalog");
  if (!catalog) {
    fuzz::CheckReason(catalog.error());
    return 0;
  }
  for (const std::string& reason : catalog.value().refused)
    fuzz::CheckReason(reason);
  for (const auto& entry : catalog.value().entries) {
    // Negating the whole range test also traps on NaN, which fails both comparisons.
    if (!(entry.info.clipVolume >= 0.0f && entry.info.clipVolume <= 1.0f))
      __builtin_trap();
  }
  return 0;
}
