/*
 * Runs the settings popup over its own copy of the player's record. Each show reloads player_ from
 * the preferences and sets the controls from it; a tap changes player_, then ApplyPlayer stores
 * the record and applies it, and the Show methods update the captions. The sound and ghost
 * switches go through SoundSwitches instead. Once the popup has finished showing, a routine logs
 * the layout of its controls.
 */
#include "game/ui/settings/settings_popup.h"

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/framework/popups/popup_manager.h"
#include "game/framework/ui_animation/layout_lines.h"
#include "game/ui/screens/popup_card.h"
#include "game/ui/settings/player_render_quality.h"
#include "game/ui/settings/player_text_size.h"
#include "game/ui/settings/statistics_popup.h"
#include "game/ui/widgets/toggle_switch.h"

namespace loftwing::game {
namespace {

template <class Control>
engine::GameObject* ObjectOf(const engine::Ref<Control>& control) {
  Control* made = control.get();
  return made != nullptr ? &made->gameObject() : nullptr;
}

}  // namespace

void SettingsPopup::OnShowing(const PopupData& inData) {
  Popup::OnShowing(inData);
  // Listeners are added once per popup object, not per show; added twice, one tap on plus would
  // step the sensitivity by two.
  if (!setted_) {
    setted_ = true;
    Wire();
  }
  Refresh();
  StartRoutine(LogLayoutWhenShown());
}

void SettingsPopup::Wire() {
  switches.Wire();
  if (ToggleSwitch* invert = invertPitchSetting.get()) {
    invert->valueChanged.AddListener([this](bool isOn) {
      player_.invertPitch = isOn;
      ApplyPlayer();
    });
  }
  if (ToggleSwitch* larger = largerTextSetting.get()) {
    larger->valueChanged.AddListener([this](bool isOn) {
      player_.largerText = isOn;
      ApplyPlayer();
    });
  }
  if (engine::Button* down = sensitivityDown.get())
    down->onClick.AddListener([this] { StepSensitivity(-1); });
  if (engine::Button* up = sensitivityUp.get())
    up->onClick.AddListener([this] { StepSensitivity(1); });
  if (engine::Button* quality = renderQualitySetting.get()) {
    quality->onClick.AddListener([this] {
      player_.StepRenderQuality();
      ApplyPlayer();
      ShowRenderQuality();
    });
  }
  if (engine::Button* statistics = buttonStatistics.get()) {
    statistics->onClick.AddListener([] {
      // Looked up at the tap, so wiring does not need the manager to exist yet.
      if (PopupManager* popups = PopupManager::Instance())
        popups->Show(StatisticsPopup::kPopupId);
    });
  }
}

void SettingsPopup::Refresh() {
  switches.Refresh();
  // Loaded before the switches are set: a change raised by SetToggle runs ApplyPlayer, which then
  // writes back the values just read and not those of the last show.
  player_ = PlayerSettings::Load(runtime().preferences());
  if (ToggleSwitch* invert = invertPitchSetting.get())
    invert->SetToggle(player_.invertPitch);
  if (ToggleSwitch* larger = largerTextSetting.get())
    larger->SetToggle(player_.largerText);
  ShowSensitivity();
  ShowRenderQuality();
}

void SettingsPopup::StepSensitivity(int direction) {
  const float before = player_.sensitivity;
  player_.StepSensitivity(direction);
  // A step that leaves the value as it was needs neither storing nor redrawing.
  if (player_.sensitivity == before)
    return;
  ApplyPlayer();
  ShowSensitivity();
}

void SettingsPopup::ShowSensitivity() {
  if (engine::Text* text = sensitivityTxt.get()) {
    // Room for 15 characters and the closing zero; snprintf cuts anything longer. A sensitivity of
    // 1.25 reads "1.25x".
    char shown[16];
    std::snprintf(shown, sizeof shown, "%.2fx", static_cast<double>(player_.sensitivity));
    text->text = shown;
  }
}

void SettingsPopup::ShowRenderQuality() {
  engine::Button* button = renderQualitySetting.get();
  if (engine::Text* label = button != nullptr ? LabelOf(*button) : nullptr) {
    switch (player_.renderQuality) {
      case engine::RenderQuality::Automatic:
        label->text = "AUTO";
        break;
      case engine::RenderQuality::High:
        label->text = "HIGH";
        break;
      case engine::RenderQuality::Low:
        label->text = "LOW";
        break;
    }
  }
}

// player_ is handed on directly, so the text size and the quality follow this change without a
// second read of the store.
void SettingsPopup::ApplyPlayer() {
  player_.Apply(runtime().preferences());
  ApplyPlayerTextSize(runtime(), player_);
  ApplyPlayerRenderQuality(runtime(), player_);
}

engine::Routine SettingsPopup::LogLayoutWhenShown() {
  // Waits for the popup to stop coming in, so that the layout logged is the one it settles in. A
  // popup closed before then leaves Showing for a state other than Shown, and nothing is logged.
  co_await engine::WaitUntil([this] { return state() != State::Showing; });
  if (state() != State::Shown)
    co_return;
  // Top to bottom, as the card shows them.
  const std::vector<std::pair<const char*, engine::GameObject*>> controls = {
      {"musicFxSetting", ObjectOf(switches.musicFxSetting)},
      {"soundFxSetting", ObjectOf(switches.soundFxSetting)},
      {"vibrationSetting", ObjectOf(switches.vibrationSetting)},
      {"sensitivityDown", ObjectOf(sensitivityDown)},
      {"sensitivityUp", ObjectOf(sensitivityUp)},
      {"invertPitchSetting", ObjectOf(invertPitchSetting)},
      {"largerTextSetting", ObjectOf(largerTextSetting)},
      {"ghostSetting", ObjectOf(switches.ghostSetting)},
      {"renderQualitySetting", ObjectOf(renderQualitySetting)},
      {"buttonStatistics", ObjectOf(buttonStatistics)},
      {"languageSetting", ObjectOf(languageSetting)},
      {"buttonPrivacy", ObjectOf(buttonPrivacy)},
      {"buttonClose", ObjectOf(buttonClose)},
  };
  for (const auto& [name, object] : controls) {
    // A control that is unset or hidden gets no line.
    if (object == nullptr || !object->activeInHierarchy())
      continue;
    if (engine::RectTransform* rect = engine::RectTransform::Of(*object))
      LogLayoutButton(name, *rect);
  }
}

}  // namespace loftwing::game
