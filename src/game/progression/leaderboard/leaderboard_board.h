#pragma once
// The rows of the leaderboard page, generated around the player's rank: there is no server, so the
// other players' names, flags, levels and ranks are drawn at random. The list runs from the worst
// rank at the top to the best at the bottom; the podium holds ranks 1, 2 and 3. Only the player's
// rank is kept between runs (by the game manager).

#include <optional>
#include <string>
#include <vector>

namespace loftwing::engine {
class Random;
}

namespace loftwing::game {

struct LeaderboardRow {
  int level = 0;
  int order = 0;  // the rank shown, 1 for the best
  int flag = 0;   // index into the page's flags; 0 is the player's
  std::string name;

  bool operator==(const LeaderboardRow&) const = default;
};

class LeaderboardBoard {
 public:
  static constexpr int kPlayerSlot = 1;
  static constexpr int kPodiumRows = 3;
  static constexpr const char* kPlayerName = "YOU";
  // A climb from below this rank lands on a rank from 1 to 9.
  static constexpr int kTopRanks = 50;

  // `names` must not be empty; `flagCount` counts the player's flag too.
  LeaderboardBoard(std::vector<std::string> names, int flagCount);

  // Builds `userCount` rows around `storedRank` for a player who has completed `level` levels, and
  // returns the rank to store. A player who has climbed to a third of `startingRank` is pushed back
  // down by 150 to 299 ranks first.
  int Create(engine::Random& random, int level, int userCount, int storedRank, int startingRank);
  // The climb after a completed level (`level` completed so far): the player's rank falls and the
  // rows are drawn again around it. Returns the rank to store; it never exceeds the old one.
  int Update(engine::Random& random, int level);

  bool created() const { return !slots_.empty(); }
  int rank() const { return rank_; }
  // One slot per row, top to bottom; the player's slot stays empty.
  const std::vector<std::optional<LeaderboardRow>>& slots() const { return slots_; }
  const LeaderboardRow& player() const { return player_; }
  const std::vector<LeaderboardRow>& podium() const { return podium_; }
  // The slot the player's row lands after in the climb; -1 before the first update.
  int selectedSlot() const { return selectedSlot_; }

 private:
  LeaderboardRow RandomRow(engine::Random& random, int level, int order) const;
  void DrawPodium(engine::Random& random);

  std::vector<std::string> names_;
  int flagCount_;
  std::vector<std::optional<LeaderboardRow>> slots_;
  LeaderboardRow player_;
  std::vector<LeaderboardRow> podium_;
  int rank_ = 0;
  int lastLevel_ = 0;
  int highLevel_ = 0;
  int selectedSlot_ = -1;
};

}  // namespace loftwing::game
