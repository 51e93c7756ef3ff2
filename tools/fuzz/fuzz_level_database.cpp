// A level database, "LevelData/LevelDatabase_{n}": read, and when it reads, its first screen built
// as the game builds it.
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "fuzz_runtime.h"
#include "game/flow/level_data_json.h"
#include "game/flow/level_screen.h"
#include "game/flow/level_screen_template.h"
#include "game/world/course/course_desc.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace loftwing;
  engine::Runtime& game = fuzz::FuzzRuntime();
  const auto level =
      game::ParseLevelDatabase(fuzz::AsText(data, size), "LevelData/LevelDatabase_1");
  if (!level) {
    fuzz::CheckReason(level.error());
    return 0;
  }
  // A database that reads has a course the screen template accepts.
  game::LevelScreenTemplate screen = level.value().levelScreens.front();
  if (!game::ParseCourse(screen.parameters, "course"))
    __builtin_trap();
  screen.templateName = game::kLevelScreenTemplate;
  game::LevelScreen* built = game::InstantiateLevelScreen(game, screen, nullptr);
  if (built == nullptr || built->finishLine() == nullptr)
    __builtin_trap();
  game.Destroy(built->gameObject());
  game.Frame(1.0f / 60.0f);
  return 0;
}
