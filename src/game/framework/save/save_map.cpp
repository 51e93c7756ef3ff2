#include "game/framework/save/save_map.h"

namespace loftwing::game {

SaveMap SaveMap::FromJson(Json object) {
  SaveMap map;
  if (!object.is_object())
    return map;
  auto& members = *object.get_ptr<Json::object_t*>();
  map.entries_.reserve(members.size());
  map.index_.reserve(members.size());
  for (auto& [key, value] : members)
    map.Put(key, std::move(value));
  return map;
}

SaveMap& SaveMap::Put(std::string_view key, Json value) {
  auto found = index_.find(key);
  if (found != index_.end()) {
    entries_[found->second].second = std::move(value);
    return *this;
  }
  index_.emplace(std::string(key), entries_.size());
  entries_.emplace_back(std::string(key), std::move(value));
  return *this;
}

const Json* SaveMap::Find(std::string_view key) const {
  auto found = index_.find(key);
  return found != index_.end() ? &entries_[found->second].second : nullptr;
}

Json SaveMap::json() const {
  Json object = Json::object();
  // The ordered object is a vector of members: appending them directly skips its per-key search,
  // which the index has already made unnecessary.
  auto& members = *object.get_ptr<Json::object_t*>();
  members.reserve(entries_.size());
  for (const auto& [key, value] : entries_)
    members.emplace_back(key, value);
  return object;
}

}  // namespace loftwing::game
