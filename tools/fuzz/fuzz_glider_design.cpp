// A glider design, "Gliders/{name}": read, and when it reads, built into objects.
#include "engine/core/runtime.h"
#include "fuzz_runtime.h"
#include "game/flight/glider_builder.h"
#include "game/flight/glider_design.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace loftwing;
  engine::Runtime& game = fuzz::FuzzRuntime();
  const auto design = game::ParseGliderDesign(fuzz::AsText(data, size), "Gliders/Fuzz");
  if (!design) {
    fuzz::CheckReason(design.error());
    return 0;
  }
  game.Destroy(game::BuildGlider(*game.scenes().activeScene(), nullptr, design.value()));
  game.Frame(1.0f / 60.0f);
  return 0;
}
