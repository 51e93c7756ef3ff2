#pragma once
// The singleton base of the analytics-side facades, with instances of its own.

#include "game/framework/singletons/singleton_base.h"

namespace loftwing::game {

struct AnalyticsSingletons;

template <class T>
using AnalyticsBase = SingletonBase<T, AnalyticsSingletons>;

}  // namespace loftwing::game
