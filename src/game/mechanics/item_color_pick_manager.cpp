/*
 * Chooses item colours by weighted random draw. GetItemColor compares the level manager's position
 * with the cached one, lets SelectLevel reload the entry and the sum of its weights when they
 * differ, then walks the weights to the drawn colour and returns its look from itemColors. The
 * cached entry is a pointer into itemColorPossibilities, so resizing that list must go through
 * ResizePossibilities, which drops the cache.
 */
#include "game/mechanics/item_color_pick_manager.h"

#include <array>

#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "game/flow/level_manager.h"
#include "game/framework/log/logger.h"

namespace loftwing::game {

void ItemColorPickManager::Start() {
  levelManager = LevelManager::Exists() ? LevelManager::Instance() : nullptr;
  if (!levelManager)
    Logger::LogError(kTag, "There is no levelmanager, please add LevelManager.");
}

void ItemColorPickManager::Update() {
  const engine::Input* input = runtime().GetSystem<engine::Input>();
  if (input != nullptr && input->GetKeyUp(engine::Key::H))
    Logger::Log(kTag, TestDrawSummary());
}

const ItemColorModel* ItemColorPickManager::GetItemColor() {
  const LevelManager* levels = levelManager.get();
  if (levels == nullptr)
    return nullptr;
  if (levels->levelIndex != currLevelIndex && !SelectLevel(levels->levelIndex))
    return nullptr;
  // The ranges share their ends and the first match wins, so a draw on a boundary goes to the
  // earlier colour.
  const int draw = runtime().random().Range(0, currLevelPossibilitiesSum + 1);
  // total is the weight already passed. With four weights of 25, a draw of 25 falls in the first
  // colour's 0 to 25, while 26 fails there and falls in the second's 25 to 50.
  int total = 0;
  for (const PossibilityModel& possibility : currColorModel->itemPossibilities) {
    if (total <= draw && draw <= total + possibility.itemPossibility)
      return FindColorModel(possibility.itemColor);
    total += possibility.itemPossibility;
  }
  return nullptr;
}

bool ItemColorPickManager::SelectLevel(int index) {
  if (index < 0 || index >= GetPossibilitiesCount()) {
    Logger::LogError(kTag, "No colour chances for level position " + std::to_string(index) +
                               " (the list holds " + std::to_string(GetPossibilitiesCount()) +
                               "); sync the list with the level manager.");
    // Forgetting the level makes the next draw for a real list position select again instead of
    // using old weights.
    currLevelIndex = -1;
    currColorModel = nullptr;
    return false;
  }
  currLevelIndex = index;
  currColorModel = &itemColorPossibilities[static_cast<std::size_t>(index)];
  // The sum is taken once per selection, so weights edited while the level stays current do not
  // change it.
  currLevelPossibilitiesSum = 0;
  for (const PossibilityModel& possibility : currColorModel->itemPossibilities)
    currLevelPossibilitiesSum += possibility.itemPossibility;
  return true;
}

const ItemColorModel* ItemColorPickManager::FindColorModel(ItemColors itemColor) const {
  for (const ItemColorModel& model : itemColors) {
    if (model.itemColor == itemColor)
      return &model;
  }
  return nullptr;
}

void ItemColorPickManager::ResizePossibilities(int levelCount) {
  ResizeLevelList(itemColorPossibilities, levelCount);
  // The cached entry may have moved or gone.
  currLevelIndex = -1;
  currColorModel = nullptr;
}

void ItemColorPickManager::SyncWithLevelManager() {
  if (const LevelManager* levels = levelManager.get())
    ResizePossibilities(levels->maxLevelCount);
}

// Runs real draws, so it also advances the runtime's random sequence. The counts are indexed by
// the colour's number, and draws that return no look are added up as none.
std::string ItemColorPickManager::TestDrawSummary() {
  std::array<int, static_cast<std::size_t>(ItemColors::AllColors) + 1> counts{};
  int none = 0;
  for (int i = 0; i < kTestDraws; ++i) {
    const ItemColorModel* model = GetItemColor();
    model != nullptr ? ++counts[static_cast<std::size_t>(model->itemColor)] : ++none;
  }
  std::string summary = std::to_string(kTestDraws);
  summary.append(" draws:");
  const auto add = [&summary](std::string_view name, int count) {
    summary.append(" ").append(name).append(" ").append(std::to_string(count));
  };
  for (std::size_t i = 0; i < counts.size(); ++i) {
    if (counts[i] > 0)
      add(Name(static_cast<ItemColors>(i)), counts[i]);
  }
  if (none > 0)
    add("none", none);
  return summary;
}

}  // namespace loftwing::game
