#include "game/flow/level_screen_template.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "game/flow/level_screen.h"
#include "game/framework/log/logger.h"
#include "game/world/course/course_builder.h"

namespace loftwing::game {
namespace {
// What a level screen carries beside its course and flight rig, each a template of the part of the
// game that owns it, built from the screen's parameters. A piece nobody registered is left out.
constexpr const char* kLevelScreenPieces[] = {kFlightHudTemplate, kFlightLandingTemplate,
                                              kPickupsTemplate};
}  // namespace

void RegisterLevelScreenTemplate(engine::Templates& templates) {
  templates.Register(
      kLevelScreenTemplate, [](const engine::TemplateContext& context) -> engine::GameObject& {
        engine::GameObject& root = context.scene.CreateObject("LevelScreen", context.parent);
        root.AddComponent<LevelScreen>();
        engine::Result<CourseDesc> course = ParseCourse(context.data, "course");
        if (!course) {
          // A broken course still gives the player a level to fly, on the default course.
          Logger::LogError("LevelScreen", "The level's course is malformed (" + course.error() +
                                              "); building the default course");
        }
        BuildCourse(context.scene, &root.transform(), course ? course.value() : CourseDesc{});
        // The level's glider on its launch field, its sling, cameras and controls.
        context.runtime.templates().Instantiate(kFlightRigTemplate, &root.transform(),
                                                course ? context.data : nlohmann::json::object());
        for (const char* piece : kLevelScreenPieces) {
          if (context.runtime.templates().IsRegistered(piece))
            context.runtime.templates().Instantiate(piece, &root.transform(), context.data);
        }
        return root;
      });
}

LevelScreen* InstantiateLevelScreen(engine::Runtime& runtime, const LevelScreenTemplate& screen,
                                    engine::Transform* parent) {
  engine::GameObject* root =
      runtime.templates().Instantiate(screen.templateName, parent, screen.parameters);
  LevelScreen* levelScreen = root != nullptr ? root->GetComponent<LevelScreen>() : nullptr;
  if (root != nullptr && levelScreen == nullptr) {
    Logger::LogError("LevelScreen",
                     "Template \"" + screen.templateName + "\" made no level screen");
  }
  if (levelScreen != nullptr)
    levelScreen->LevelData = screen.LevelData;
  return levelScreen;
}

}  // namespace loftwing::game
