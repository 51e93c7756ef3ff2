#pragma once
// The number of the level being played, as the services report it: the level manager's index + 1,
// or 1 before there is a level manager (the splash, the services scene).

namespace loftwing::game {

int CurrentLevelNumber();

}  // namespace loftwing::game
