/*
 * Fills a prize view from a record by switching its two icons and writing the shortened count.
 */
#include "game/progression/spinner/spinner_prize.h"

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "game/flow/game_manager.h"

namespace loftwing::game {

void SpinnerPrize::SetPrize(const SpinnerPrizeModel& model) {
  // Only hearts are told apart; another kind shows the coin, which matches how SpinnerPrizePopup
  // pays it.
  const bool hearts = model.pType == SpinnerPrizeModel::PrizeType::heart;
  if (engine::GameObject* coin = coinIcon.get())
    coin->SetActive(!hearts);
  if (engine::GameObject* heart = heartIcon.get())
    heart->SetActive(hearts);
  if (engine::Text* count = countText.get())
    count->text = GameManager::AbbreviateNumber2(static_cast<float>(model.count));
}

}  // namespace loftwing::game
