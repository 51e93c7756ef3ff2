#pragma once
// The payload of every event. Senders build a new one per trigger and fill only what they need:
//   EventParam({.paramInt = 3, .paramStr = "Level"})
// The no-argument form leaves paramStr empty-as-absent; the field form defaults it to "".

#include <any>
#include <cstdint>
#include <glm/vec3.hpp>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "game/framework/events/base_model.h"

namespace loftwing::game {

class GliderController;

using EventDictionary = std::map<std::string, std::any>;

class EventParam {
 public:
  // Every field a sender may name, in the payload's order, with the field form's defaults.
  struct Fields {
    BaseModel* model = nullptr;
    engine::Ref<engine::GameObject> paramObj{};
    std::int32_t paramInt = 0;
    float paramFloat = 0.0f;
    std::string paramStr{};
    std::any paramObject{};
    std::optional<std::type_index> paramType{};
    EventDictionary paramDictionary{};
    glm::vec3 paramVec{0.0f};
    std::vector<glm::vec3> vectorList{};
    bool paramBool = false;
    engine::Ref<GliderController> paramGliderController{};
  };

  EventParam() = default;
  // A template, so that a braced field list never tries to become a dictionary: clang's libc++ 13
  // (the browser build's) fails hard, not quietly, on that try.
  template <class Dictionary,
            class = std::enable_if_t<std::is_same_v<std::decay_t<Dictionary>, EventDictionary>>>
  explicit EventParam(Dictionary&& dictionary)
      : paramDictionary(std::forward<Dictionary>(dictionary)) {}
  explicit EventParam(Fields fields);

  BaseModel* model = nullptr;
  engine::Ref<engine::GameObject> paramObj;
  std::int32_t paramInt = 0;
  float paramFloat = 0.0f;
  std::optional<std::string> paramStr;
  std::any paramObject;
  std::optional<std::type_index> paramType;
  bool paramBool = false;
  EventDictionary paramDictionary;
  glm::vec3 paramVec{0.0f};
  std::vector<glm::vec3> vectorList;
  engine::Ref<GliderController> paramGliderController;
};

inline EventParam::EventParam(Fields fields)
    : model(fields.model),
      paramObj(fields.paramObj),
      paramInt(fields.paramInt),
      paramFloat(fields.paramFloat),
      paramStr(std::move(fields.paramStr)),
      paramObject(std::move(fields.paramObject)),
      paramType(fields.paramType),
      paramBool(fields.paramBool),
      paramDictionary(std::move(fields.paramDictionary)),
      paramVec(fields.paramVec),
      vectorList(std::move(fields.vectorList)),
      paramGliderController(fields.paramGliderController) {}

}  // namespace loftwing::game
