#pragma once
// The singleton base kept for the advertising side, with instances of its own.

#include "game/framework/singletons/singleton_base.h"

namespace loftwing::game {

struct AdsSingletons;

template <class T>
using AdsBase = SingletonBase<T, AdsSingletons>;

}  // namespace loftwing::game
