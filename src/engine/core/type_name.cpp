/*
 * Turns compiler type names into readable ones through the C++ ABI's demangler, falling back to
 * the raw name if that fails.
 */
#include "engine/core/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace loftwing::engine {

std::string DemangledName(const std::type_info& type) {
  int status = 0;
  // The demangler allocates with malloc, so the buffer needs free, not delete.
  std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

std::string ShortTypeName(const std::type_info& type) {
  std::string name = DemangledName(type);
  const auto templateStart = name.find('<');
  // Searches backwards from the first '<', so qualifiers inside template arguments are ignored:
  // "a::B<c::D>" gives "B<c::D>".
  const auto separator = name.rfind("::", templateStart);
  return separator == std::string::npos ? name : name.substr(separator + 2);
}

}  // namespace loftwing::engine
