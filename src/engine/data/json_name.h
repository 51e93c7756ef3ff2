#pragma once
// One spelling of an enumeration in a data file, {"meadow", CourseTheme::Meadow}: tables of these
// let JsonReader read enumerations by name and name them in its failure lines.

#include <string_view>

namespace loftwing::engine {

template <class E>
struct JsonName {
  std::string_view name;
  E value;
};

}  // namespace loftwing::engine
