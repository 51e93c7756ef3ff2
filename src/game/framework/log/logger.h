#pragma once
// The game's tagged log facade: lines read "[tag] message" at three levels. The lines, and the
// engine's exceptions, are mirrored into an on-screen console when the scene's Logger has one.

#include <cstdint>
#include <glm/vec4.hpp>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/framework/log/log_console.h"

namespace loftwing::game {

class Logger : public engine::Component {
 public:
  static void Log(std::string_view tag, std::string_view message);
  static void LogWarning(std::string_view tag, std::string_view message);
  static void LogError(std::string_view tag, std::string_view message);

  // The scene's logger: the registered one while alive, else the first active one found.
  static Logger* instance();

  ~Logger() override;
  void Awake() override;

  // The on-screen console; empty when this scene shows no console.
  engine::Ref<LogConsole> logText;
  bool enableTextColor = false;
  glm::vec4 warningColor{1.0f};
  glm::vec4 errorColor{1.0f};

 private:
  enum class Kind { Info, Warning, Error };
  static void Write(Kind kind, std::string_view tag, std::string_view message);
  void Append(Kind kind, std::string_view line);
  void Register();

  static inline engine::Ref<Logger> instance_;
  std::uint32_t engineListener_ = 0;
};

// "RRGGBBAA" of a colour with channels in [0, 1].
std::string ColorToHex(const glm::vec4& color);

}  // namespace loftwing::game
