/*
 * Writes the newline before each line, and drops lines when the label is gone.
 */
#include "game/framework/ui_animation/text_log_console.h"

#include "engine/ui/text.h"

namespace loftwing::game {

void TextLogConsole::AppendLine(std::string_view line) {
  engine::Text* text = label.get();
  if (text == nullptr)
    return;
  text->text += "\n";
  text->text += line;
}

}  // namespace loftwing::game
