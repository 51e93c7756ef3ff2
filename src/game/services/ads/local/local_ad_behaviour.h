#pragma once
// How the local advert network behaves in a run (--ads): fill (adverts load and show), nofill (no
// advert is ever available), loadfail (every load fails with a network error), showfail (adverts
// load, then fail as they are displayed), slow (adverts take long to load).

#include <optional>
#include <string_view>

namespace loftwing::game {

enum class LocalAdBehaviour { Fill, NoFill, LoadFail, ShowFail, Slow };

std::optional<LocalAdBehaviour> ParseLocalAdBehaviour(std::string_view name);

}  // namespace loftwing::game
