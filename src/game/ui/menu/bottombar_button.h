#pragma once
// One button of the home menu's bottom bar, naming its page by a ScreenID name (contentName).
// The page's button is raised and coloured while its page shows; a badge counts what waits on the
// page (BOTTOMBAR_NOTIFICATION_COUNT for its own name).

#include <string>

#include "engine/core/ref.h"
#include "engine/render/color.h"
#include "engine/tween/fwd.h"
#include "game/framework/events/event_param.h"
#include "game/framework/events/event_subscription.h"

namespace loftwing::engine {
class Button;
class Image;
class Text;
}  // namespace loftwing::engine

namespace loftwing::game {

class BottombarButton : public engine::Component {
 public:
  static constexpr const char* kLeaderboardPage = "Leaderboard";

  void Awake() override;

  void Setup(const std::string& contentName, const std::string& contentIcon);
  void SetButtonActive(engine::Color selectedColor);
  void SetButtonDisable();

  const std::string& contentName() const { return contentName_; }
  bool active() const { return active_; }

  // Set on the scene object.
  engine::Ref<engine::Button> button;
  engine::Ref<engine::Image> bgColor;
  engine::Ref<engine::Text> icon;
  engine::Ref<engine::Text> nameTxt;
  engine::Ref<engine::GameObject> notificationContainer;
  engine::Ref<engine::Text> textNotificationCount;
  float slideYOffset = 40.0f;
  float slideScaleOffset = 1.4f;

 private:
  void OnNotificationCount(const EventParam& param);
  void ScaleIcon(float scale, float seconds, std::function<void()> then = {});

  std::string contentName_;
  engine::Color defaultColor_{};
  bool active_ = false;
  engine::Ref<engine::Tween> iconTween_;
  EventSubscriptions subscriptions_;
};

}  // namespace loftwing::game
