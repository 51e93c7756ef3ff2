#pragma once
// The challenge list drawn with the game's look: a title over a scrolling column of entries, each
// a card with its number, what it needs or gives, and its buy or play button. The list goes under
// any UI object; its host builds it once the challenge manager is up (CreateChallenges) and
// refreshes it whenever it shows again (UpdateChallenges).

namespace loftwing::engine {
class RectTransform;
class Templates;
}  // namespace loftwing::engine

namespace loftwing::game {

class ChallengeController;

inline constexpr const char* kChallengeItemTemplate = "ChallengeItem";

// The entry the list makes per challenge.
void RegisterChallengeItemTemplate(engine::Templates& templates);
// The list, filling `parent`; registers the entry template when it is not yet.
ChallengeController& BuildChallengeList(engine::RectTransform& parent);

}  // namespace loftwing::game
