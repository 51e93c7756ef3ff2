// The "LevelScreen" template given any instance data: a course it cannot read falls back to the
// default one, so a screen with its finish line and a glider is always built; the coins its
// placements hang are built by the pickups' template, and a frame runs over them.
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/data/json_read.h"
#include "fuzz_runtime.h"
#include "game/flow/level_screen.h"
#include "game/flow/level_screen_template.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace loftwing;
  engine::Runtime& game = fuzz::FuzzRuntime();
  const auto course = engine::ParseJson(fuzz::AsText(data, size));
  if (!course)
    return 0;
  game::LevelScreenTemplate screen;
  screen.templateName = game::kLevelScreenTemplate;
  screen.parameters = course.value();
  game::LevelScreen* built = game::InstantiateLevelScreen(game, screen, nullptr);
  if (built == nullptr || built->finishLine() == nullptr ||
      built->transform().Find("Glider") == nullptr) {
    __builtin_trap();
  }
  game.Destroy(built->gameObject());
  game.Frame(1.0f / 60.0f);
  return 0;
}
