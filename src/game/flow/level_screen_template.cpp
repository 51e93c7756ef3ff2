#include "game/flow/level_screen_template.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "game/flight/glider_builder.h"
#include "game/flow/level_screen.h"
#include "game/framework/log/logger.h"
#include "game/world/course/course_builder.h"

namespace loftwing::game {
namespace {
// Height of the glider's centre above the pad: its lowest wing clears the grass.
constexpr float kGliderRestHeight = 0.6f;
}  // namespace

void RegisterLevelScreenTemplate(engine::Templates& templates) {
  templates.Register(
      kLevelScreenTemplate, [](const engine::TemplateContext& context) -> engine::GameObject& {
        engine::GameObject& root = context.scene.CreateObject("LevelScreen", context.parent);
        root.AddComponent<LevelScreen>();
        engine::Result<CourseDesc> course = ParseCourse(context.data, "course");
        CourseDesc built;
        if (course) {
          built = std::move(course).value();
        } else {
          // A broken course still gives the player a level to fly: the default course, with the
          // default glider on its launch field.
          Logger::LogError("LevelScreen", "The level's course is malformed (" + course.error() +
                                              "); building the default course");
          built.glider = kDefaultGliderDesign;
        }
        BuildCourse(context.scene, &root.transform(), built);
        if (!built.glider.empty()) {
          engine::GameObject* glider = context.runtime.templates().Instantiate(
              kGliderTemplate, &root.transform(), {{"design", built.glider}});
          if (glider != nullptr) {
            glider->transform().SetLocalPosition(
                {0.0f, built.HeightAt(built.launchCenterZ) + kGliderRestHeight,
                 built.launchCenterZ});
          }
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
