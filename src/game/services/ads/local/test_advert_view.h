#pragma once
// The full-screen test advert of the local advert network: a card naming the advert kind and a
// countdown; when the countdown ends the close button appears (logged as a layout line), and
// pressing it ends the advert. The look comes from the "LocalTestAdvert" template, which sets the
// fields.

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace loftwing::engine {
class Button;
class Text;
}  // namespace loftwing::engine

namespace loftwing::game {

class TestAdvertView : public engine::Component {
 public:
  engine::Ref<engine::Text> kindText;
  engine::Ref<engine::Text> countdownText;
  engine::Ref<engine::Button> closeButton;

  // Starts the countdown; `onClose` runs once, when the player closes the advert.
  void Begin(bool rewarded, float countdownSeconds, std::function<void()> onClose);
  bool canClose() const { return canClose_; }

  void Update() override;

 private:
  void ShowCountdown();
  void Close();

  bool rewarded_ = false;
  float remaining_ = 0.0f;
  bool canClose_ = false;
  bool wired_ = false;
  std::function<void()> onClose_;
};

}  // namespace loftwing::game
