#pragma once
// The leaderboard page: the podium of ranks 1 to 3 above a scrolling list of rows (rank, flag,
// name, level), with the player's row in the game's primary colour. The climb lifts the player's
// row over the list and slides it down to its new place while the list scrolls along.

#include <array>
#include <vector>

#include "engine/core/ref.h"
#include "game/progression/leaderboard/leaderboard_view.h"

namespace loftwing::engine {
class RectTransform;
class ScrollView;
class Text;
class Image;
}  // namespace loftwing::engine

namespace loftwing::game {

class LeaderboardController;
struct LeaderboardRow;

// One row's labels and flag stripes.
struct LeaderboardUser {
  engine::Ref<engine::GameObject> row;
  engine::Ref<engine::Text> textOrder;
  engine::Ref<engine::Text> textName;
  engine::Ref<engine::Text> textLevel;
  std::array<engine::Ref<engine::Image>, 3> imgFlag;

  // Every label is written, ranks 1 to 3 included, so no row keeps an old rank.
  void SetUser(const LeaderboardRow& user);
  // The row's rectangle; nullptr once the row is gone.
  engine::RectTransform* rect() const;
};

class LeaderboardPage : public LeaderboardView {
 public:
  static constexpr float kRowPitch = 132.0f;
  static constexpr float kClimbDelay = 0.5f;
  static constexpr float kClimbSeconds = 2.0f;

  void ShowBoard(const LeaderboardBoard& board) override;
  void PlayClimb(const LeaderboardBoard& board) override;

  // Set by the builder.
  engine::Ref<engine::ScrollView> scrollRect;
  engine::Ref<engine::GameObject> content;
  std::array<LeaderboardUser, 3> usersTop;

 private:
  void EnsureRows(std::size_t count);
  // Places the rows top to bottom, the player's row at list position `playerPosition`.
  void Layout(const LeaderboardBoard& board, int playerPosition);
  float ContentOffsetShowing(engine::RectTransform& list, int position) const;

  std::vector<LeaderboardUser> fakeUsers_;
  LeaderboardUser userInfo_;
};

// The number of flags the page draws; flag 0 is the player's.
int LeaderboardFlagCount();

// Builds the page filling `parent`, with its controller, which reads the rank from the game
// manager. The host calls CreateBoard when it sets the page up, and UpdateBoard after a level.
LeaderboardController& BuildLeaderboardPage(engine::RectTransform& parent);

}  // namespace loftwing::game
