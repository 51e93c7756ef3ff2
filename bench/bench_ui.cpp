// The UI's per-frame cost on a busy screen and the tween manager's cost per frame:
//   BM_UiLayoutAndPaint  layout pass and painting of 300 labelled cards in a scroll view
//   BM_UiRaycast         one pointer hit test on that screen
//   BM_TweenFrame        one animation step of 1000 running tweens
//
//   build/release/bench_ui [--benchmark_filter=...]

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/render/recording_painter.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"

namespace {

namespace engine = loftwing::engine;

// Each benchmark asks here for a runtime of its own, so the cards or tweens set up for one add
// nothing to the figures of another. The data folder has a fixed name under the system's temporary
// directory, so successive runs share it.
std::unique_ptr<engine::Runtime> MakeRuntime() {
  engine::Log::SetPlatformOutput(false);
  engine::RuntimeOptions options;
  options.dataFolder = std::filesystem::temp_directory_path() / "loftwing-bench-ui";
  options.assetsFolder = LOFTWING_ASSETS_DIR;
  return std::make_unique<engine::Runtime>(std::move(options));
}

// A canvas with a scrolling grid of 300 cards, each a rounded panel with an icon and a label.
void BuildScreen(engine::Runtime& runtime) {
  engine::Canvas& canvas = engine::Canvas::Create(runtime, "canvas");
  canvas.gameObject().AddComponent<engine::CanvasScaler>();
  engine::RectTransform& list =
      engine::RectTransform::Create(runtime, "list", canvas.rectTransform());
  list.Stretch();
  list.gameObject().AddComponent<engine::Image>().color = engine::HexColor(0xFFFFFF);
  auto& scroll = list.gameObject().AddComponent<engine::ScrollView>();
  engine::RectTransform& content = engine::RectTransform::Create(runtime, "content", &list);
  // Both anchors lie at y = 1 and span x from 0 to 1, so the content takes its parent's width.
  // With the pivot at y = 1 too, a change of height leaves that edge where it is and moves the
  // opposite one.
  content.SetAnchors({0, 1}, {1, 1});
  content.SetPivot({0.5f, 1});
  auto& grid = content.gameObject().AddComponent<engine::GridLayoutGroup>();
  grid.cellSize = {320, 200};
  grid.spacing = {20, 20};
  grid.fitHeight = true;
  for (int i = 0; i < 300; ++i) {
    engine::RectTransform& card =
        engine::RectTransform::Create(runtime, "card" + std::to_string(i), &content);
    auto& panel = card.gameObject().AddComponent<engine::Image>();
    panel.cornerRadius = 28;
    panel.color = engine::HexColor(0xFF8A3D);
    engine::RectTransform& icon = engine::RectTransform::Create(runtime, "icon", &card);
    icon.SetSizeDelta({80, 80});
    // The icon's and the label's positions are 90 apart and their half heights add up to 40 + 30 =
    // 70, which leaves 20 units between them inside a cell 200 high.
    icon.SetAnchoredPosition({0, 40});
    icon.gameObject().AddComponent<engine::Image>();
    engine::RectTransform& label = engine::RectTransform::Create(runtime, "label", &card);
    label.SetSizeDelta({300, 60});
    label.SetAnchoredPosition({0, -50});
    auto& text = label.gameObject().AddComponent<engine::Text>();
    text.text = "<b>Level</b> " + std::to_string(i + 1);
    text.alignment = engine::TextAnchor::MiddleCenter;
  }
  scroll.SetContent(&content);
}

void BM_UiLayoutAndPaint(benchmark::State& state) {
  auto runtime = MakeRuntime();
  BuildScreen(*runtime);
  engine::UiSystem& ui = engine::UiSystem::Of(*runtime);
  engine::RecordingPainter painter(runtime->resources());
  // The painter gets the size the layout works with, so both describe the same screen.
  painter.SetCanvasSize(ui.screenSize());
  for (auto _ : state) {
    ui.UpdateLayout();
    ui.DrawCanvases(painter);
    // Ends the recorded frame within the loop, so that the counter below reports the commands of
    // one pass, not of the whole run.
    painter.FinishFrame();
  }
  state.counters["commands"] = static_cast<double>(painter.lastFrame().size());
}
BENCHMARK(BM_UiLayoutAndPaint)->Unit(benchmark::kMicrosecond);

void BM_UiRaycast(benchmark::State& state) {
  auto runtime = MakeRuntime();
  BuildScreen(*runtime);
  engine::UiSystem& ui = engine::UiSystem::Of(*runtime);
  // One layout pass before timing gives the cards their places; the loop then measures the hit
  // test alone, at the same point each time.
  ui.UpdateLayout();
  for (auto _ : state)
    benchmark::DoNotOptimize(ui.events().Raycast({540.0f, 960.0f}));
}
BENCHMARK(BM_UiRaycast)->Unit(benchmark::kMicrosecond);

void BM_TweenFrame(benchmark::State& state) {
  auto runtime = MakeRuntime();
  engine::TweenManager& tweens = engine::TweenManager::Of(*runtime);
  for (int i = 0; i < 1000; ++i) {
    engine::GameObject& object = runtime->CreateObject("tweened");
    // The tweens must not end while the loop runs. One second at 1/60 per step is about 60 steps,
    // so a tween without endless loops would soon finish and the remaining iterations would time
    // an idle manager.
    engine::tweens::LocalMoveX(object.transform(), 10.0f, 1.0f)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(engine::Tween::kLoopForever, engine::LoopType::Yoyo);
  }
  for (auto _ : state)
    tweens.Animate(1.0f / 60.0f);
  // Read after the loop: 1000 here confirms that the load was still complete at the end.
  state.counters["tweens"] = static_cast<double>(tweens.activeCount());
}
BENCHMARK(BM_TweenFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
