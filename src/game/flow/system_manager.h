#pragma once
// The two scene-wide switches that choose how the game is laid out: whether it has a home menu
// (otherwise it goes straight into the current level and from level to level), and, with the menu,
// whether every completed level returns to it. Set with the scene; they do not change in a run.

#include "game/framework/singletons/singleton_component.h"

namespace loftwing::game {

class SystemManager : public SingletonComponent<SystemManager> {
 public:
  bool MenuSystemActive = false;
  bool EveryTimeReturnToHome = false;
};

}  // namespace loftwing::game
