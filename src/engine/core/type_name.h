#pragma once
// Readable type names for log messages ("loftwing::game::SaveManager" and "SaveManager").

#include <string>
#include <typeinfo>

namespace loftwing::engine {

std::string DemangledName(const std::type_info& type);
std::string ShortTypeName(const std::type_info& type);

template <class T>
std::string TypeFullName() {
  return DemangledName(typeid(T));
}

template <class T>
std::string TypeShortName() {
  return ShortTypeName(typeid(T));
}

}  // namespace loftwing::engine
