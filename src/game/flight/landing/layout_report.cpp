/*
 * Logs where the glider and the tap-to-fly button stand in the window, once both can really be
 * touched. A routine started with the component waits for that moment and writes the first report;
 * later a Height upgrade triggers another one a frame after it is set. Both routines go through
 * ReadyForInput, which also guarantees that the two positions exist when Report reads them.
 */
#include "game/flight/landing/layout_report.h"

#include <cstdio>
#include <string>

#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "game/flight/glider/glider_controller.h"
#include "game/flight/landing/game_flow_popup.h"
#include "game/flow/cut_scene_controller.h"
#include "game/flow/level_screen.h"
#include "game/framework/log/logger.h"
#include "game/framework/popups/popup_manager.h"
#include "game/progression/powerup_manager.h"

namespace loftwing::game {
namespace {

GameFlowPopup* FlowPopup() {
  // Checked before Instance is used, so asking for the popup is harmless while there is no
  // manager.
  if (!PopupManager::Exists())
    return nullptr;
  return dynamic_cast<GameFlowPopup*>(
      PopupManager::Instance()->GetPopupById(Name(PopupId::game_flow)));
}

// Screen pixels (origin bottom-left) as fractions of the window from its top-left corner.
glm::vec2 WindowFraction(glm::vec2 pixels, glm::vec2 screen) {
  // The vertical axis is flipped: in a 1080 by 1920 window, pixel (540, 480) becomes (0.5, 0.75).
  return {pixels.x / screen.x, 1.0f - pixels.y / screen.y};
}

// Gives, for example, "layout glider 0.500 0.750 frame 120"; a reader of the log depends on this
// shape.
std::string Line(const char* what, glm::vec2 at, std::uint64_t frame) {
  char text[96];
  std::snprintf(text, sizeof text, "layout %s %.3f %.3f frame %llu", what, at.x, at.y,
                static_cast<unsigned long long>(frame));
  return text;
}

}  // namespace

void LayoutReport::Awake() {
  subscriptions_.ListenWhileEnabled(*this, PowerupManager::Events::POWERUP_SET,
                                    &LayoutReport::OnPowerupSet);
}

void LayoutReport::Start() {
  StartRoutine(ReportWhenReady());
}

void LayoutReport::OnPowerupSet(const EventParam& param) {
  const auto* model = dynamic_cast<const PowerupModel*>(param.model);
  // Before the first report there is nothing to correct, since the waiting routine will read the
  // positions when it gets there.
  if (reported_ && model != nullptr && model->type == PowerupType::Height)
    StartRoutine(ReportAgainNextFrame());
}

// The glider rises on the same event: a frame later it stands where a touch finds it.
engine::Routine LayoutReport::ReportAgainNextFrame() {
  co_await engine::NextFrame();
  // Checked once, without waiting: if the controls cannot be touched in that frame, no second
  // report is written.
  if (ReadyForInput())
    Report();
}

engine::Routine LayoutReport::ReportWhenReady() {
  co_await engine::WaitUntil([this] { return ReadyForInput(); });
  Report();
}

// Call only when ReadyForInput has just returned true, because both positions are dereferenced
// unchecked. One frame number is taken for both lines so that they can be paired.
void LayoutReport::Report() {
  const std::uint64_t frame = runtime().time().frameCount();
  Logger::Log(kTag, Line("glider", *GliderPosition(), frame));
  Logger::Log(kTag, Line("tap_to_fly", *TapToFlyPosition(), frame));
  reported_ = true;
}

bool LayoutReport::ReadyForInput() const {
  const GameFlowPopup* popup = FlowPopup();
  if (popup == nullptr || popup->state() != Popup::State::Shown)
    return false;
  const engine::CanvasGroup* tap = popup->containerTapToFly.get();
  // FadeSwitch turns blocksRaycasts off while the control fades, so a half-visible button does not
  // count as ready.
  if (tap == nullptr || !tap->gameObject().activeInHierarchy() || !tap->blocksRaycasts)
    return false;
  // The loading overlay swallows touches while it shows.
  const auto* cutScene = runtime().scenes().FindFirstObjectOfType<CutSceneController>();
  const engine::GameObject* overlay =
      cutScene != nullptr ? cutScene->cutSceneCanvas.get() : nullptr;
  if (overlay != nullptr && overlay->activeInHierarchy())
    return false;
  return GliderPosition().has_value() && TapToFlyPosition().has_value();
}

std::optional<glm::vec2> LayoutReport::GliderPosition() const {
  // The search starts from the level screen this component sits under, so a glider on another
  // screen is not picked up.
  const LevelScreen* screen = gameObject().GetComponentInParent<LevelScreen>();
  const GliderController* glider =
      screen != nullptr ? screen->gameObject().GetComponentInChildren<GliderController>() : nullptr;
  const GliderPart* body = glider != nullptr ? glider->GetBodyPart() : nullptr;
  const engine::Camera* camera = engine::Camera::main();
  if (body == nullptr || camera == nullptr)
    return std::nullopt;
  const glm::vec3 pixels = camera->WorldToScreenPoint(body->transform().position());
  // A depth of zero or less means the glider is not in front of the camera, and its x and y would
  // point to nowhere useful.
  if (pixels.z <= 0.0f)
    return std::nullopt;
  return WindowFraction(glm::vec2(pixels), camera->screenSize());
}

std::optional<glm::vec2> LayoutReport::TapToFlyPosition() const {
  const GameFlowPopup* popup = FlowPopup();
  const engine::Button* button = popup != nullptr ? popup->buttonTapToFly.get() : nullptr;
  const engine::Camera* camera = engine::Camera::main();
  if (button == nullptr || camera == nullptr)
    return std::nullopt;
  engine::RectTransform* rect = engine::RectTransform::Of(button->gameObject());
  if (rect == nullptr)
    return std::nullopt;
  const auto corners = rect->worldCorners();
  // Corners 0 and 2 lie diagonally opposite, so their average is the button's centre: (400, 200)
  // and (680, 320) give (540, 260). They are taken as screen pixels directly; the camera supplies
  // only the screen size.
  return WindowFraction((corners[0] + corners[2]) * 0.5f, camera->screenSize());
}

}  // namespace loftwing::game
