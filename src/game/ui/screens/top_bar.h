#pragma once
// The top bar of the game's screens, drawn from the game's widgets: the hearts on the left (with
// the button to the hearts popup and the time to the next heart sliding out below) and the coin
// counter on the right, where reward coins fly to.

namespace loftwing::engine {
class Transform;
}

namespace loftwing::game {

class CoinContainer;
class HeartContainer;
class HeartManager;
class HeartPopup;

struct TopBar {
  CoinContainer* coins = nullptr;
  HeartContainer* hearts = nullptr;
};

// Builds the bar under a screen canvas and hands the heart manager its labels.
TopBar BuildTopBar(engine::Transform& canvas, HeartManager* heartManager);
// The hearts popup, under the popup canvas.
HeartPopup& BuildHeartPopup(engine::Transform& popupCanvas);

}  // namespace loftwing::game
