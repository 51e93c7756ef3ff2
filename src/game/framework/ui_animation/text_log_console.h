#pragma once
// The on-screen console: each log line is appended to a text label, below the ones before it.

#include "engine/core/ref.h"
#include "game/framework/log/log_console.h"

namespace loftwing::engine {
class Text;
}

namespace loftwing::game {

class TextLogConsole : public LogConsole {
 public:
  void AppendLine(std::string_view line) override;

  engine::Ref<engine::Text> label;
};

}  // namespace loftwing::game
