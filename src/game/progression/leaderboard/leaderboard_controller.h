#pragma once
// The leaderboard: builds the rows around the player's rank, moves the rank towards the top after
// each completed level, and has its page (when there is one) play the climb when it is shown. The
// rank is the game manager's LeaderboardOrderNumber; a stored 0 counts as not set yet.
//
// CreateBoard and UpdateBoard are the home screen's calls. A scene without a home screen sets
// followCompletedLevels, and the board then updates itself on LEVEL_UPDATED, which only a completed
// normal level sends (a challenge's number is not a level number).

#include <optional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "game/framework/events/event_param.h"
#include "game/framework/events/event_subscription.h"
#include "game/progression/leaderboard/leaderboard_board.h"
#include "game/progression/leaderboard/leaderboard_view.h"

namespace loftwing::game {

class LeaderboardController : public engine::Component {
 public:
  static constexpr const char* kTag = "LeaderboardController";
  static constexpr const char* kNamesPath = "Leaderboard/Names";
  static constexpr int kUserCount = 50;
  // The rank of a player who has no stored one, when there is no game manager to say it.
  static constexpr int kFallbackStartingRank = 600;
  // Rows are named after this when the names file cannot be used.
  static constexpr const char* kFallbackName = "Pilot";

  void Awake() override;

  void CreateBoard(int level, int userCount = kUserCount);
  // Creates the board first when the home screen has not (the level before `level` completed).
  void UpdateBoard(int level);
  void LeaderboardAnimation(const EventParam& param);

  const LeaderboardBoard* board() const { return board_ ? &*board_ : nullptr; }

  // Set on the scene object.
  std::string namesFile = kNamesPath;
  int flagCount = 1;
  bool followCompletedLevels = false;
  engine::Ref<LeaderboardView> view;

  bool canPlayAnimation = false;

 private:
  void OnLevelUpdated(const EventParam& param);
  const std::vector<std::string>& Names();
  int StoredRank();
  int StartingRank() const;
  void StoreRank(int rank);
  void Show();

  std::vector<std::string> names_;
  std::optional<LeaderboardBoard> board_;
  // The rank kept in this run when there is no game manager.
  int localRank_ = 0;
  EventSubscriptions subscriptions_;
};

}  // namespace loftwing::game
