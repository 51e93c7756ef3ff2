/*
 * Ties the board to the stored rank, the names file and the page. Creating or updating the board
 * stores the new rank at once and then shows the rows; an update also sets canPlayAnimation, which
 * the next LEADERBOARD_ANIMATION event spends on one climb. The rank lives in the game manager
 * when one exists, with a copy in localRank_ that is read only without one.
 */
#include "game/progression/leaderboard/leaderboard_controller.h"

#include "engine/core/runtime.h"
#include "game/flow/game_manager.h"
#include "game/framework/events/game_constants.h"
#include "game/framework/log/logger.h"
#include "game/progression/leaderboard/leaderboard_names.h"

namespace loftwing::game {

void LeaderboardController::Awake() {
  subscriptions_.ListenWhileEnabled(*this, GameConstants::MENU_SYSTEM_EVENTS::LEADERBOARD_ANIMATION,
                                    &LeaderboardController::LeaderboardAnimation);
  subscriptions_.ListenWhileEnabled(*this, GameConstants::LEVEL_EVENTS::LEVEL_UPDATED,
                                    &LeaderboardController::OnLevelUpdated);
}

const std::vector<std::string>& LeaderboardController::Names() {
  if (!names_.empty())
    return names_;
  // Loading and parsing end in one Result, so an unreadable file and a file without names take the
  // same fallback below.
  engine::Result<std::vector<std::string>> names = [&] {
    engine::Result<std::string> text = runtime().resources().LoadText(namesFile);
    if (!text)
      return engine::Result<std::vector<std::string>>::Fail(text.error());
    return ParseLeaderboardNames(text.value(), namesFile);
  }();
  if (names) {
    names_ = std::move(names).value();
  } else {
    Logger::LogError(kTag, "Cannot use the leaderboard names: " + names.error() +
                               "; the rows are named \"" + kFallbackName + "\"");
    // The fallback is cached like real names, so a failed file is not read again and the board
    // gets the name it requires.
    names_ = {kFallbackName};
  }
  return names_;
}

int LeaderboardController::StartingRank() const {
  return GameManager::Exists() ? GameManager::Instance()->LeaderboardStartingNum()
                               : kFallbackStartingRank;
}

int LeaderboardController::StoredRank() {
  int rank = localRank_;
  if (GameManager::Exists()) {
    rank = GameManager::Instance()->LeaderboardOrderNumber;
  } else if (rank == 0) {
    // Reached only while localRank_ is still 0, so the warning stops once StoreRank has run.
    Logger::LogWarning(kTag, "No game manager keeps the leaderboard rank; it lasts this run only");
  }
  return rank > 0 ? rank : StartingRank();
}

void LeaderboardController::StoreRank(int rank) {
  localRank_ = rank;
  if (GameManager::Exists())
    GameManager::Instance()->LeaderboardOrderNumber = rank;
}

void LeaderboardController::CreateBoard(int level, int userCount) {
  const int stored = StoredRank();
  board_.emplace(Names(), flagCount);
  StoreRank(board_->Create(runtime().random(), level, userCount, stored, StartingRank()));
  // A new board has no selected slot yet, so there is no climb to play until UpdateBoard has run.
  canPlayAnimation = false;
  Show();
}

void LeaderboardController::UpdateBoard(int level) {
  if (!board_)
    CreateBoard(level - 1);
  StoreRank(board_->Update(runtime().random(), level));
  canPlayAnimation = true;
  Show();
}

void LeaderboardController::Show() {
  if (LeaderboardView* page = view.get())
    page->ShowBoard(*board_);
}

void LeaderboardController::LeaderboardAnimation(const EventParam&) {
  if (!canPlayAnimation || !board_)
    return;
  // Cleared before playing, so showing the page again does not repeat the climb.
  canPlayAnimation = false;
  if (LeaderboardView* page = view.get())
    page->PlayClimb(*board_);
}

void LeaderboardController::OnLevelUpdated(const EventParam& param) {
  if (followCompletedLevels)
    UpdateBoard(param.paramInt);
}

}  // namespace loftwing::game
