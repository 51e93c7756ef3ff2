// The settings: the popup and the in-scene switches over the sound manager that keeps them, the
// player's sensitivity, pitch inversion and larger text in the preference store, and the privacy
// button; taps land where the controls are drawn, and a relaunch reads back what was kept.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/audio/haptics.h"
#include "engine/core/game_object.h"
#include "engine/data/preferences.h"
#include "engine/render/null_renderer.h"
#include "engine/render/recording_painter.h"
#include "engine/render/render_system.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "game/flow/game_manager.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/popups/popup_manager.h"
#include "game/framework/settings/player_settings.h"
#include "game/framework/sound/sound_test.h"
#include "game/framework/ui_animation/ui_animation_manager.h"
#include "game/services/consent/gdpr_consent_manager.h"
#include "game/ui/screens/popup_card.h"
#include "game/ui/settings/player_render_quality.h"
#include "game/ui/settings/player_text_size.h"
#include "game/ui/settings/settings_controller.h"
#include "game/ui/settings/settings_panel.h"
#include "game/ui/settings/settings_popup.h"
#include "screen_taps.h"

namespace loftwing::testing {
namespace {

// The consent service: every answer comes at once, and the privacy forms it was asked for are
// counted.
class CountingConsentSdk final : public game::ConsentSdk {
 public:
  // The counter belongs to the caller: the pointer is kept without a null check and has to stay
  // valid for as long as the forms can be shown. The fixture passes its own member, so a test can
  // read the count although the service itself has moved into the consent manager.
  explicit CountingConsentSdk(int* privacyForms) : privacyForms_(privacyForms) {}
  // The callback runs before this returns, so whoever asks must be ready to be called back inside
  // the request.
  void RequestConsentInfoUpdate(game::ConsentCallback done) override { done(std::nullopt); }
  void LoadAndShowConsentFormIfRequired(game::ConsentCallback done) override { done(std::nullopt); }
  void ShowPrivacyOptionsForm(game::ConsentCallback done) override {
    // Counted before the callback, so that code run by it already sees the new number.
    ++*privacyForms_;
    done(std::nullopt);
  }
  game::ConsentStatus GetConsentStatus() const override { return game::ConsentStatus::NotRequired; }
  game::ConsentAnswer GetConsentAnswer() const override { return game::ConsentAnswer::None; }

 private:
  int* privacyForms_;
};

// Launch fills the raw pointers through the scene builder. A test calls it before anything else
// here, and again after every Relaunch, because until then the pointers still refer to the run
// that ended.
class SettingsTest : public SoundTest {
 protected:
  // A game scene with the settings popup and, on a canvas of its own, the in-scene settings.
  void Launch() {
    // The catalog is captured by value below, so the scene builder holds its own copy and does not
    // lean on this function's locals.
    std::vector<Entry> entries = DefaultCatalog();
    entries.push_back({"button-click", 6});
    // Registering only stores the builder under the name that LoadScene asks for further down;
    // popup and inScene are set when the builder runs.
    runtime().scenes().Register("Game", [this, catalog = Catalog(entries)](engine::Scene& scene) {
      scene.CreateObject("SaveManager").AddComponent<game::SaveManager>();
      scene.CreateObject("EventManager").AddComponent<game::EventManager>();
      scene.CreateObject("SoundManager").AddComponent<game::SoundManager>().soundInfos = catalog;
      scene.CreateObject("GameManager").AddComponent<game::GameManager>();
      scene.CreateObject("UIAnimationManager").AddComponent<game::UIAnimationManager>();
      scene.CreateObject("Consent").AddComponent<game::GdprConsentManager>().consentSdk =
          std::make_unique<CountingConsentSdk>(&privacyForms);
      // Order 20 puts the popups over the page, which is at 10, so the page's switches have to be
      // tapped while the popup is hidden.
      engine::Canvas& popups = Canvas("Popups", 20);
      popup = &game::BuildSettingsPopup(popups.transform());
      scene.CreateObject("PopupManager").AddComponent<game::PopupManager>().popupInfos = {
          {"settings", popup}};
      engine::Canvas& page = Canvas("Page", 10);
      inScene = &page.gameObject().AddComponent<game::SettingsController>();
      // The four switches stand 150 units apart, from 300 down to -150, so that a tap aimed at one
      // does not land on its neighbour.
      inScene->switches.soundFxSetting = &game::BuildSwitch(page.transform(), "sfx", {0, 300});
      inScene->switches.musicFxSetting = &game::BuildSwitch(page.transform(), "music", {0, 150});
      inScene->switches.vibrationSetting = &game::BuildSwitch(page.transform(), "vib", {0, 0});
      inScene->switches.ghostSetting = &game::BuildSwitch(page.transform(), "ghost", {0, -150});
      // Hidden under the popup until a test brings it into view.
      page.gameObject().SetActive(false);
    });
    game::ApplyPlayerTextSize(runtime());
    // Stored choices are applied before the scene loads, which is how a kept text size or quality
    // takes effect without the settings being opened. A test that wants to watch the quality
    // arrive adds its render system before calling Launch.
    game::ApplyPlayerRenderQuality(runtime(), game::PlayerSettings::Load(runtime().preferences()));
    runtime().scenes().LoadScene("Game");
    RunFrames(2);
    // Fetched again on each launch, since the scene builder creates a new sound manager.
    sounds = game::SoundManager::Instance();
  }

  engine::Canvas& Canvas(const char* name, int order) {
    engine::Canvas& canvas = engine::Canvas::Create(runtime(), name);
    canvas.sortingOrder = order;
    canvas.gameObject().AddComponent<engine::CanvasScaler>();
    return canvas;
  }

  // Shows the popup by the name it was registered under, then runs 30 frames for its entrance. The
  // assertion catches an entrance that takes longer, because taps on a moving popup could miss
  // their controls.
  void Open() {
    game::PopupManager::Instance()->Show("settings");
    RunFrames(30);
    ASSERT_EQ(popup->state(), game::Popup::State::Shown);
  }
  // A template because the popup mixes toggle switches and plain buttons. TapOn gives the number
  // of frames the tap takes, and one more lets its effect reach the managers and labels. A failed
  // ASSERT leaves this helper only, not the test that called it.
  template <class Control>
  void Tap(const engine::Ref<Control>& control) {
    ASSERT_TRUE(control.alive());
    RunFrames(TapOn(runtime(), control->gameObject()) + 1);
  }
  static bool On(const engine::Ref<game::ToggleSwitch>& toggle) { return toggle->IsOn(); }
  // What the popup's sound switches show, and what the manager holds: music, effects, vibration.
  std::vector<bool> Shown() const {
    // Shown and Kept list the switches in the same order, so the two vectors can be compared
    // directly.
    const game::SoundSwitches& s = popup->switches;
    return {On(s.musicFxSetting), On(s.soundFxSetting), On(s.vibrationSetting)};
  }
  std::vector<bool> Kept() const {
    return {sounds->IsMusicOn(), sounds->IsSoundEffectsOn(), sounds->IsVibrationOn()};
  }

  game::SettingsPopup* popup = nullptr;
  game::SettingsController* inScene = nullptr;
  // Launch does not set this back to zero; it counts over the whole test, relaunches included.
  int privacyForms = 0;
};

TEST_F(SettingsTest, TappedSwitchesChangeWhatPlaysAndSurviveARelaunch) {
  Launch();
  Open();
  // A fresh store starts with music and effects on and vibration off, so one tap on each switch
  // must turn all three values round.
  EXPECT_EQ(Shown(), (std::vector<bool>{true, true, false}));
  // Only one of the catalog's two musics loops at the start; the end of this test, where both
  // loop, differs on purpose.
  EXPECT_EQ(Ids(sounds->loopingAudioSources()), std::vector<std::string>{"ingame-bgmusic"});

  Tap(popup->switches.musicFxSetting);
  Tap(popup->switches.soundFxSetting);
  Tap(popup->switches.vibrationSetting);
  EXPECT_EQ(Kept(), (std::vector<bool>{false, false, true}));
  EXPECT_TRUE(sounds->loopingAudioSources().empty()) << "the music stops at once";
  sounds->Play("coin");
  EXPECT_TRUE(sounds->playingAudioSources().empty()) << "effects are off";
  EXPECT_TRUE(engine::Haptics::Of(runtime()).enabled());
  // The game manager reads the same switches.
  EXPECT_FALSE(game::GameManager::MusicOn());
  EXPECT_FALSE(game::GameManager::SoundOn());
  EXPECT_TRUE(game::GameManager::VibrationOn());

  Relaunch();
  Launch();
  // Checked before the popup opens, so the values come from what the manager loaded and not from a
  // switch writing to it.
  EXPECT_EQ(Kept(), (std::vector<bool>{false, false, true}));
  EXPECT_TRUE(sounds->loopingAudioSources().empty());
  Open();
  EXPECT_EQ(Shown(), Kept());
  // Music back on restarts every music of the catalog.
  Tap(popup->switches.musicFxSetting);
  EXPECT_EQ(Ids(sounds->loopingAudioSources()),
            (std::vector<std::string>{"ingame-bgmusic", "menu-music"}));
}

TEST_F(SettingsTest, TheInSceneSettingsShowAndKeepWhatThePopupDoes) {
  Launch();
  // The change goes straight to the manager while the page is inactive, so the page can only learn
  // of it when it is activated.
  sounds->SetSoundTypeOnOff(game::SoundType::Music, false);
  inScene->gameObject().SetActive(true);
  RunFrames(1);
  // A reference into the current scene's controller, so it must not be used after the relaunch
  // below.
  const game::SoundSwitches& page = inScene->switches;
  EXPECT_EQ((std::vector<bool>{On(page.musicFxSetting), On(page.soundFxSetting),
                               On(page.vibrationSetting)}),
            (std::vector<bool>{false, true, false}))
      << "the page shows the kept switches, not its own defaults";
  Tap(page.vibrationSetting);
  EXPECT_TRUE(sounds->IsVibrationOn());
  inScene->gameObject().SetActive(false);

  Relaunch();
  Launch();
  EXPECT_TRUE(sounds->IsVibrationOn()) << "the page's vibration switch is saved";
  Open();
  // Music is off from the direct call, effects are still at their default, and vibration is on
  // from the page's tap.
  EXPECT_EQ(Shown(), (std::vector<bool>{false, true, true}));
}

TEST_F(SettingsTest, APopupReopenedWithinTheSwitchLockOutShowsTheKeptValue) {
  Launch();
  // At 60 frames a second 0.05 seconds is three frames, so the four frames run after the close
  // button are enough to hide the popup while the tapped switch is still locked.
  popup->animDuration = 0.05f;
  Open();
  Tap(popup->switches.musicFxSetting);
  ASSERT_FALSE(sounds->IsMusicOn());
  Tap(popup->buttonClose);
  RunFrames(4);
  ASSERT_EQ(popup->state(), game::Popup::State::Hidden);
  // Music comes back on elsewhere, and the popup opens again before its switch's lock-out ends.
  sounds->SetSoundTypeOnOff(game::SoundType::Music, true);
  // Show is called directly because Open would run 30 more frames, and the lock-out could end
  // before the switch is looked at.
  game::PopupManager::Instance()->Show("settings");
  // Guards the test itself: if the switch could already be toggled, the checks below would pass
  // without touching the locked case.
  ASSERT_FALSE(popup->switches.musicFxSetting->canToggle());
  EXPECT_TRUE(On(popup->switches.musicFxSetting));
  // Showing the popup must only read the manager; a stale switch writing its old "off" back would
  // fail here.
  EXPECT_TRUE(sounds->IsMusicOn());
}

TEST_F(SettingsTest, EveryControlLogsItsLayoutOnceShown) {
  Launch();
  Open();
  for (const char* name :
       {"musicFxSetting", "soundFxSetting", "vibrationSetting", "sensitivityDown", "sensitivityUp",
        "invertPitchSetting", "largerTextSetting", "renderQualitySetting", "ghostSetting",
        "buttonPrivacy", "buttonClose"}) {
    // The space after the name makes the match cover the whole name, so a longer name that starts
    // the same way does not count.
    EXPECT_TRUE(log().Contains(std::string("layout button ") + name + " ")) << name;
  }
  Tap(popup->buttonPrivacy);
  EXPECT_EQ(privacyForms, 1);
  EXPECT_TRUE(log().Contains("[GdprConsentManager] Showing privacy options form..."));
}

TEST_F(SettingsTest, SensitivityStepsWithinItsRangeAndThePlayersChoicesAreKept) {
  Launch();
  Open();
  Tap(popup->sensitivityUp);
  Tap(popup->sensitivityUp);
  EXPECT_EQ(popup->sensitivityTxt->text, "1.50x");
  // The steps are 0.25 wide: two presses went 1.00, 1.25, 1.50. Six presses down give 1.25, 1.00,
  // 0.75, 0.50 and then two that change nothing. The press up after them starts from 0.50, not
  // from a hidden lower value, and leaves the 0.75 that the next run reads.
  for (int i = 0; i < 6; ++i)
    Tap(popup->sensitivityDown);
  EXPECT_EQ(popup->sensitivityTxt->text, "0.50x") << "the range's low end";
  Tap(popup->sensitivityUp);
  Tap(popup->invertPitchSetting);

  Relaunch();
  Launch();
  const game::PlayerSettings kept = game::PlayerSettings::Load(runtime().preferences());
  EXPECT_FLOAT_EQ(kept.sensitivity, 0.75f);
  EXPECT_TRUE(kept.invertPitch);
  EXPECT_FALSE(kept.largerText);
  Open();
  EXPECT_EQ(popup->sensitivityTxt->text, "0.75x");
  EXPECT_TRUE(On(popup->invertPitchSetting));
}

TEST_F(SettingsTest, TheGhostSwitchIsKeptBesideThePlayersOtherChoicesAndBothViewsShowIt) {
  Launch();
  Open();
  EXPECT_TRUE(On(popup->switches.ghostSetting)) << "on until the player switches it off";
  Tap(popup->switches.ghostSetting);
  Tap(popup->invertPitchSetting);
  // The fallback is 1, so reading 0 proves that the switch was stored and not merely missing.
  EXPECT_EQ(runtime().preferences().GetInt(game::PlayerSettings::kShowGhostKey, 1), 0)
      << "storing the other choices does not bring it back";
  Tap(popup->buttonClose);
  // The popup has to be gone before the page's switch can be tapped, as it is drawn over the page.
  RunFrames(30);
  inScene->gameObject().SetActive(true);
  RunFrames(1);
  EXPECT_FALSE(On(inScene->switches.ghostSetting));
  Tap(inScene->switches.ghostSetting);
  EXPECT_TRUE(game::PlayerSettings::GhostShown(runtime().preferences()));
  inScene->gameObject().SetActive(false);

  Relaunch();
  Launch();
  Open();
  EXPECT_TRUE(On(popup->switches.ghostSetting));
  EXPECT_TRUE(On(popup->invertPitchSetting));
}

TEST_F(SettingsTest, TheQualityButtonCyclesItsChoicesIntoTheRendererAndKeepsTheLast) {
  // Gives the current runtime a renderer that draws nothing and returns a plain pointer to it. The
  // runtime owns the renderer, so the pointer is good for one run only and the relaunch below
  // needs another call, again ahead of Launch.
  auto drawing = [this] {
    auto renderer = std::make_unique<engine::NullRenderer>(runtime().resources());
    engine::NullRenderer* kept = renderer.get();
    runtime().AddSystem<engine::RenderSystem>(runtime(), std::move(renderer));
    return kept;
  };
  engine::NullRenderer* renderer = drawing();
  Launch();
  Open();
  const auto shown = [this] { return game::LabelOf(*popup->renderQualitySetting)->text; };
  EXPECT_EQ(shown(), "AUTO");
  // The fourth press shows that the cycle wraps, and it ends on HIGH so that the value kept over
  // the relaunch differs from the AUTO default.
  const struct {
    const char* label;
    engine::RenderQuality quality;
  } steps[] = {{"HIGH", engine::RenderQuality::High},
               {"LOW", engine::RenderQuality::Low},
               {"AUTO", engine::RenderQuality::Automatic},
               {"HIGH", engine::RenderQuality::High}};
  for (const auto& step : steps) {
    Tap(popup->renderQualitySetting);
    EXPECT_EQ(shown(), step.label);
    EXPECT_EQ(renderer->renderQuality(), step.quality) << step.label;
  }

  Relaunch();
  renderer = drawing();
  Launch();
  // Read before the popup opens, so the popup cannot be what applied it.
  EXPECT_EQ(renderer->renderQuality(), engine::RenderQuality::High) << "applied as the run starts";
  Open();
  EXPECT_EQ(shown(), "HIGH");

  runtime().preferences().SetString(game::PlayerSettings::kRenderQualityKey, "ultra");
  EXPECT_EQ(game::PlayerSettings::Load(runtime().preferences()).renderQuality,
            engine::RenderQuality::Automatic);
  EXPECT_TRUE(log().Contains("The stored render quality \"ultra\" is not auto, high or low"));
}

TEST_F(SettingsTest, LargerTextEnlargesEveryLabelWithinItsBoxAndKeepsTheLayout) {
  Launch();
  Open();
  engine::RecordingPainter painter(runtime().resources());
  engine::UiSystem& ui = engine::UiSystem::Of(runtime());
  // The painter takes the UI's own screen size, so that labels are laid out and measured against
  // the same canvas.
  painter.SetCanvasSize(ui.screenSize());
  ui.SetPainter(&painter);
  // Copies the commands out, because the frames drawn later replace the painter's last frame while
  // the earlier texts are still needed.
  auto texts = [&painter] {
    std::vector<engine::PaintCommand> found;
    for (const engine::PaintCommand& command : painter.lastFrame()) {
      if (command.kind == engine::PaintCommand::Kind::Text)
        found.push_back(command);
    }
    return found;
  };
  const glm::vec2 cardSize = popup->animContainer()->rect().size;
  RunFrames(1);
  painter.FinishFrame();
  const std::vector<engine::PaintCommand> before = texts();

  Tap(popup->largerTextSetting);
  // Closes off what the tap's own frames recorded. The next single frame is then recorded alone,
  // as the first one was, and the label counts can match.
  painter.FinishFrame();
  RunFrames(1);
  painter.FinishFrame();
  const std::vector<engine::PaintCommand> after = texts();
  ASSERT_GT(before.size(), 10u);
  // The loop indexes both lists with one counter, so unequal sizes must stop the test here.
  ASSERT_EQ(after.size(), before.size());
  const float scale = game::PlayerSettings::kLargerTextScale;
  int full = 0;
  for (std::size_t i = 0; i < before.size(); ++i) {
    SCOPED_TRACE(before[i].text);
    EXPECT_EQ(after[i].text, before[i].text);
    EXPECT_GT(after[i].size, before[i].size);
    EXPECT_LE(after[i].size, before[i].size * scale + 1e-3f);
    // A label that reached the full scale, give or take a thousandth, needs no width check; the
    // others have to show that their box held them back.
    if (after[i].size >= before[i].size * scale - 1e-3f) {
      ++full;
      continue;
    }
    // Held back so that a one-line label stays on one line in its box.
    engine::TextStyle style;
    style.font = after[i].font;
    style.size = after[i].size;
    style.wrap = false;
    EXPECT_LE(painter.MeasureText(after[i].text, style).x, after[i].rect.width() + 0.5f);
  }
  // More than half must reach the full scale, so that holding back stays the exception. With 21
  // labels the integer half is 10, and at least 11 must be full size.
  EXPECT_GT(full, static_cast<int>(before.size()) / 2);
  EXPECT_EQ(popup->animContainer()->rect().size, cardSize);
  // The painter is a local object, so the UI has to let go of it before the relaunch and before
  // this function ends.
  ui.SetPainter(nullptr);

  // The next run starts with it.
  Relaunch();
  Launch();
  // The UI system is looked up again, since ui refers to the run that ended.
  EXPECT_FLOAT_EQ(engine::UiSystem::Of(runtime()).textScale(),
                  game::PlayerSettings::kLargerTextScale);
}

TEST_F(SettingsTest, AStoredSensitivityThatCannotBeUsedIsLoggedAndReplaced) {
  const struct {
    // Held as JSON so that one table can carry both numbers and a word stored where a number
    // belongs.
    nlohmann::json stored;
    float used;
    const char* line;  // the warning, if any
  } cases[] = {
      {1.25f, 1.25f, nullptr},
      {"fast", 1.0f, "is not a number; using 1"},
      {9.0f, 2.0f, "out of range; using 2"},
      {-1.0f, 0.5f, "out of range; using 0.5"},
  };
  // Load is called without a scene. 1.25 is used as it stands, a word falls back to 1, and numbers
  // outside the range move to its nearer end: 9 becomes 2 and -1 becomes 0.5.
  for (const auto& c : cases) {
    engine::Preferences& preferences = runtime().preferences();
    if (c.stored.is_string())
      preferences.SetString(game::PlayerSettings::kSensitivityKey, c.stored.get<std::string>());
    else
      preferences.SetFloat(game::PlayerSettings::kSensitivityKey, c.stored.get<float>());
    EXPECT_FLOAT_EQ(game::PlayerSettings::Load(preferences).sensitivity, c.used);
    if (c.line != nullptr) {
      EXPECT_TRUE(log().Contains(c.line)) << c.line;
    }
  }
}

}  // namespace
}  // namespace loftwing::testing
