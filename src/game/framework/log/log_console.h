#pragma once
// Where the Logger mirrors its lines on screen. The log itself needs no UI: the UI kit provides a
// console that shows the lines in a text label.

#include <string_view>

#include "engine/core/component.h"

namespace loftwing::game {

class LogConsole : public engine::Component {
 public:
  // One finished line, colour tags included when the logger adds them.
  virtual void AppendLine(std::string_view line) = 0;
};

}  // namespace loftwing::game
