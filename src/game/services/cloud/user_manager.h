#pragma once
// The player's cloud identity: the user record, the country record and the cloud database's
// address (from config/cloud, never from code), with a GET and a delayed call. No account
// operation is built in this game: nothing signs a player in, so there is never a current user and
// the save store's cloud hook never runs.
//
// A GET succeeds only with a 2xx answer over HTTPS within its deadline; anything else reaches the
// failure callback. Its log lines give the status and the body's length, never the record.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/framework/singletons/singleton_component.h"
#include "game/services/cloud/user_model.h"
#include "game/services/net/web_request.h"

namespace loftwing::game {

class UserManager : public SingletonComponent<UserManager> {
 public:
  static constexpr const char* kTag = "UserManager";

  // The cloud user database; set from config/cloud when the services start.
  static inline std::string DATABASE_URL;
  static inline std::optional<UserModel> currentUser;
  static inline bool isNewUser = false;
  CountryModel country;
  bool userSignedup = false;
  // Set on the scene object (from config/cloud): the requests' limits and trusted certificates.
  WebSettings web;
  // Set on the scene object: the players' avatar sprites (resource paths), happy and sad, for a
  // signed-in game's profile; this one shows no profile.
  std::vector<std::string> avatars;
  std::vector<std::string> avatars_sad;

  // The account operations of a signed-in game; this one has none.
  void loginAnonymously() {}
  void signout() {}
  void syncUserScores() {}
  void saveCountry() {}
  void getLatestData() {}
  void resetData() {}

  void GetRequest(const std::string& uri, std::function<void(const std::string& body)> response,
                  std::function<void(const std::string& reason)> failed);
  void ExecuteAfterTime(float time, std::function<void()> task);
};

}  // namespace loftwing::game
