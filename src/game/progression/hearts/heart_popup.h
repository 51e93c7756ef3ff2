#pragma once
// The hearts popup ("heart_get"): with fewer hearts than the most it offers one more for a
// rewarded advert; with full hearts it shows the count, a "max" badge and a dimmed, idle button.

#include "engine/core/ref.h"
#include "game/framework/popups/popup.h"
#include "game/framework/popups/press_guard.h"

namespace loftwing::engine {
class Button;
class Graphic;
class Text;
}  // namespace loftwing::engine

namespace loftwing::game {

class HeartManager;

class HeartPopup : public Popup {
 public:
  engine::Button* MainButton() const override { return buttonGet.get(); }
  static constexpr const char* kPlacement = "heart_get";

  void HeartControl();
  void SetButtonAlpha(float alpha, bool interactable);

  // Set on the scene object.
  engine::Ref<engine::Text> textHeartInfo;
  engine::Ref<engine::GameObject> containerMax;
  engine::Ref<engine::Button> buttonGet;
  engine::Ref<engine::Text> buttonText;
  engine::Ref<engine::Graphic> buttonAds;
  engine::Ref<HeartManager> heartManager;

 protected:
  void OnShowing(const PopupData& inData) override;

 private:
  void GetClicked();
  void OnGranted();

  bool wired_ = false;
  PressGuard guard_;
};

}  // namespace loftwing::game
