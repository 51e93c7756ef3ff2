#pragma once
// The teaching texts of the tutorials, read from the packaged "Tutorials/Tutorials.json": for each
// tutorial its text, where text and arrow go around the target, and the event of the action that
// completes it. A file with a value out of place is refused whole, with one line naming it.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/result.h"
#include "game/flow/tutorials/tutorial_model.h"

namespace loftwing::game {

inline constexpr const char* kTutorialTextsPath = "Tutorials/Tutorials.json";

// Each entry is a step without its target; names are unique and never Empty.
engine::Result<std::vector<TutorialModel>> ParseTutorialTexts(std::string_view text,
                                                              std::string source);

}  // namespace loftwing::game
