/*
 * Fills the leaderboard's slots in one walk each time, keeping better ranks further down: Create
 * walks from the first slot with falling ranks, Update from the last with rising ones. Both carry
 * a running level in lastLevel_ that steps by chance, and take the podium's levels from
 * highLevel_. Create must run first, because Update starts from the rank, slot count and podium
 * level it leaves.
 */
#include "game/progression/leaderboard/leaderboard_board.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"

namespace loftwing::game {
namespace {

constexpr float kLevelStepChance = 0.2f;

// Ranks run from 1: rows the walk would number 0 or below stay at the top rank.
int Rank(int order) {
  return std::max(order, 1);
}

// The podium's levels are the level reached times 2 or 3.
int PodiumFactor(engine::Random& random) {
  return random.Range(2, 4);
}

bool Chance(engine::Random& random) {
  return random.Value() <= kLevelStepChance;
}

}  // namespace

LeaderboardBoard::LeaderboardBoard(std::vector<std::string> names, int flagCount)
    : names_(std::move(names)), flagCount_(std::max(flagCount, 1)) {
  LW_ASSERT(!names_.empty(), "a leaderboard needs at least one name");
}

LeaderboardRow LeaderboardBoard::RandomRow(engine::Random& random, int level, int order) const {
  LeaderboardRow row;
  row.level = level;
  row.order = Rank(order);
  row.flag = random.Range(0, flagCount_);
  row.name = names_[static_cast<std::size_t>(random.Range(0, static_cast<int>(names_.size())))];
  return row;
}

void LeaderboardBoard::DrawPodium(engine::Random& random) {
  podium_.clear();
  for (int i = 0; i < kPodiumRows; ++i)
    podium_.push_back(RandomRow(random, highLevel_ - i, i + 1));
}

int LeaderboardBoard::Create(engine::Random& random, int level, int userCount, int storedRank,
                             int startingRank) {
  const int count = std::max(userCount, kPlayerSlot + 1);
  int order = storedRank;
  // With a startingRank of 600 the limit is 200: a stored 180 becomes 330 to 479, while 201 stays.
  if (order <= startingRank / 3)
    order += random.Range(150, 300);
  ++level;
  lastLevel_ = level;
  slots_.assign(static_cast<std::size_t>(count), std::nullopt);
  selectedSlot_ = -1;
  for (int i = 0; i < count; ++i) {
    if (i == kPlayerSlot) {
      player_ = {level, Rank(order), 0, kPlayerName};
      rank_ = player_.order;
    } else {
      // Levels rise only after the player's slot, so the row before it shares the player's level.
      if (i > kPlayerSlot && Chance(random))
        ++lastLevel_;
      slots_[static_cast<std::size_t>(i)] = RandomRow(random, lastLevel_, order);
    }
    --order;
  }
  highLevel_ = lastLevel_ * PodiumFactor(random);
  lastLevel_ = highLevel_;
  DrawPodium(random);
  return rank_;
}

int LeaderboardBoard::Update(engine::Random& random, int level) {
  LW_ASSERT(created(), "update a leaderboard after creating it");
  lastLevel_ = level + 8;
  if (lastLevel_ >= highLevel_) {
    highLevel_ = (level + 1) * PodiumFactor(random);
    DrawPodium(random);
  }
  // A rank of 30 draws from 1 to 9 and a rank of 4 from 1 to 4, so the new rank is never worse;
  // from 50 on, 25 to 49 places are gained.
  if (rank_ < kTopRanks) {
    rank_ = random.Range(1, std::min(rank_, 9) + 1);
  } else {
    rank_ = Rank(rank_ - random.Range(25, 50));
  }

  const int count = static_cast<int>(slots_.size());
  const int half = count / 2;
  // Numbered so that the first slot of the upper half, where the player lands, holds the rank.
  int order = rank_ - (count - half);
  bool playerPlaced = false;
  for (int slot = count - 1; slot >= 0; --slot) {
    ++order;
    if (slot == kPlayerSlot)
      continue;
    std::optional<LeaderboardRow>& row = slots_[static_cast<std::size_t>(slot)];
    // These rows rank better than the player: their levels start at level + 8 and stop at level +
    // 2, above the player's level + 1.
    if (slot > half) {
      row = RandomRow(random, lastLevel_, order);
      if (lastLevel_ > level + 1 && Chance(random))
        lastLevel_ = std::max(lastLevel_ - 1, level + 2);
      continue;
    }
    if (!playerPlaced) {
      playerPlaced = true;
      player_.level = level + 1;
      player_.order = rank_;
      lastLevel_ = level + 1;
      selectedSlot_ = slot;
      // The player takes rank_ and this slot the next one: with 50 slots, slot 26 holds rank_ - 1
      // and slot 25 holds rank_ + 1.
      ++order;
    }
    row = RandomRow(random, lastLevel_, order);
    if (Chance(random))
      lastLevel_ = std::max(lastLevel_ - 1, 1);
  }
  return rank_;
}

}  // namespace loftwing::game
