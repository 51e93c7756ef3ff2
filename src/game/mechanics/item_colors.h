#pragma once
// The coloured items' colours and the per-level records of their chances and collection targets.

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/color.h"
#include "engine/render/keyframes.h"
#include "engine/render/material.h"
#include "game/framework/events/base_model.h"

namespace loftwing::game {

enum class ItemColors : int { Red = 0, Green = 1, Blue = 2, Orange = 3, Purple = 4, AllColors = 5 };

std::string_view Name(ItemColors color);

// How an item of one colour looks.
struct ItemColorModel : BaseModel {
  ItemColors itemColor = ItemColors::Red;
  engine::Material colorMat;
  engine::ColorGradient colorGradient;
  engine::Color colorSprite{1.0f};
};

struct PossibilityModel : BaseModel {
  PossibilityModel() = default;
  PossibilityModel(ItemColors color, int possibility)
      : itemColor(color), itemPossibility(possibility) {}

  ItemColors itemColor = ItemColors::Red;
  int itemPossibility = 0;
};

// One level's colour chances as weights: four even colours unless the scene says otherwise.
struct ItemPossibilityModel : BaseModel {
  int levelIndex = 0;
  std::vector<PossibilityModel> itemPossibilities = {{ItemColors::Red, 25},
                                                     {ItemColors::Green, 25},
                                                     {ItemColors::Blue, 25},
                                                     {ItemColors::Orange, 25}};
};

struct ItemTargetModel : BaseModel {
  ItemTargetModel() = default;
  ItemTargetModel(ItemColors color, int count) : itemColor(color), itemCount(count) {}

  ItemColors itemColor = ItemColors::Red;
  int itemCount = 0;
};

// One level's collection targets: five of each of four colours unless the scene says otherwise.
struct ItemLevelTargetModel : BaseModel {
  int levelIndex = 0;
  std::vector<ItemTargetModel> itemTargets = {
      {ItemColors::Red, 5}, {ItemColors::Green, 5}, {ItemColors::Blue, 5}, {ItemColors::Orange, 5}};
};

struct ItemTargetIconModel : BaseModel {
  ItemColors itemColor = ItemColors::Red;
  // A sprite resource path.
  std::string itemIcon;
};

// Grows `list` with fresh records (levelIndex = their position) or cuts it from the end, to
// `count`.
template <class Model>
void ResizeLevelList(std::vector<Model>& list, int count) {
  if (count < 0)
    count = 0;
  while (static_cast<int>(list.size()) > count)
    list.pop_back();
  while (static_cast<int>(list.size()) < count) {
    Model model;
    model.levelIndex = static_cast<int>(list.size());
    list.push_back(std::move(model));
  }
}

}  // namespace loftwing::game
