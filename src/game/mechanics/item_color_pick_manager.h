#pragma once
// Draws the colour of each new item from the current level's weighted colour chances: one
// ItemPossibilityModel per level, in the level manager's list order. The level's entry is the one
// at the level's position in that list (its database index), so later passes through the levels
// in random order keep each level's own chances.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "game/framework/singletons/singleton_component.h"
#include "game/mechanics/item_colors.h"

namespace loftwing::game {

class LevelManager;

class ItemColorPickManager : public SingletonComponent<ItemColorPickManager> {
 public:
  static constexpr const char* kTag = "ItemColorPickManager";
  // Draws logged at once by the H key (a test aid).
  static constexpr int kTestDraws = 100;

  void Start() override;
  void Update() override;

  // A colour drawn by the level's weights; none when the level has no entry or no colour of the
  // draw has a look.
  const ItemColorModel* GetItemColor();
  const ItemColorModel* FindColorModel(ItemColors itemColor) const;
  int GetPossibilitiesCount() const { return static_cast<int>(itemColorPossibilities.size()); }
  void ResizePossibilities(int levelCount);
  void SyncWithLevelManager();

  // Set with the scene.
  std::vector<ItemColorModel> itemColors;
  std::vector<ItemPossibilityModel> itemColorPossibilities;

  engine::Ref<LevelManager> levelManager;
  int currLevelIndex = -1;
  const ItemPossibilityModel* currColorModel = nullptr;
  int currLevelPossibilitiesSum = 0;

 private:
  // Picks the weights of level position `index`; false (with an error line) when there are none.
  bool SelectLevel(int index);
  std::string TestDrawSummary();
};

}  // namespace loftwing::game
