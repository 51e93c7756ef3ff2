#pragma once
// The player's cloud identity records.

#include <map>
#include <nlohmann/json.hpp>
#include <string>

namespace loftwing::game {

struct UserModel {
  std::string displayName;
  std::string uid;
  std::string notificationToken;
  // The save sections, by id.
  std::map<std::string, nlohmann::json> gameData;
};

struct CountryModel {
  std::string country;
  std::string countryCode;
  std::string city;
};

}  // namespace loftwing::game
