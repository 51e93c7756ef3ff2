#pragma once
// The settings' language button: it shows the language played in, by its own name, and each tap
// moves on to the next one (English, Spanish, Turkish, then English again), kept as the choice.

#include <glm/vec2.hpp>

#include "engine/core/component.h"

namespace loftwing::engine {
class Button;
class Transform;
}  // namespace loftwing::engine

namespace loftwing::game {

class LanguageSetting : public engine::Component {
 public:
  void Awake() override;
  void NextLanguage();
};

// The button, labelled with the English name that every table gives in its own language.
engine::Button& BuildLanguageButton(engine::Transform& parent, glm::vec2 center);

}  // namespace loftwing::game
