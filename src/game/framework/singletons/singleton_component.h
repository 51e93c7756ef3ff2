#pragma once
// Base of every manager: `class LevelManager : public SingletonComponent<LevelManager>`. A derived
// Awake calls SingletonComponent<LevelManager>::Awake() first, then does its own set-up.

#include "game/framework/singletons/singleton_base.h"

namespace loftwing::game {

struct ManagerSingletons;

template <class T>
using SingletonComponent = SingletonBase<T, ManagerSingletons>;

}  // namespace loftwing::game
