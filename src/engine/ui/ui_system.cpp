/*
 * Runs the UI's frame: canvases are sorted, fitted to the screen and laid out from the root down,
 * then painted in the same order. Pointer events reach the event system only after EnsureLayout
 * has made sure this frame has a layout, and Render lays out once more before it draws. Layout and
 * painting are two separate recursive walks over the object tree; the painting one carries the
 * world matrix and the canvas group state down with it. The registry holds Refs, so a destroyed
 * canvas reads as null until the next layout drops it.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>
#include <glm/mat3x3.hpp>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/render/painter_2d.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_controller.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"

namespace loftwing::engine {
namespace {

Input& InputOf(Runtime& runtime) {
  if (auto* input = runtime.GetSystem<Input>())
    return *input;
  return runtime.AddSystem<Input>();
}

// Goes parent first: a node's rectangle is refreshed, then its layout controllers run, then its
// children are visited, so what a controller sets on a child is picked up when the walk reaches
// it. An inactive node is still refreshed itself, but its controllers and children are skipped.
void LayOut(RectTransform& node) {
  node.Refresh();
  GameObject& object = node.gameObject();
  if (!object.activeInHierarchy())
    return;
  // Indexed, with the size read again each turn, so a SetLayout that adds a component leaves no
  // stale iterator here.
  for (std::size_t i = 0; i < object.components().size(); ++i) {
    Component& component = *object.components()[i];
    auto* controller = dynamic_cast<ILayoutController*>(&component);
    if (controller != nullptr && component.enabled() && !object.destroyRequested()) {
      controller->SetLayout();
    }
  }
  for (Transform* child : node.children()) {
    if (auto* rect = dynamic_cast<RectTransform*>(child))
      LayOut(*rect);
  }
}

// Keeps the x and y of the two axis columns and of the translation column, dropping depth: a
// matrix that only moves by (30, 40) gets (30, 40, 1) as its last column.
glm::mat3 Affine(const glm::mat4& world) {
  return glm::mat3(glm::vec3(world[0].x, world[0].y, 0.0f), glm::vec3(world[1].x, world[1].y, 0.0f),
                   glm::vec3(world[3].x, world[3].y, 1.0f));
}

// All four corners are needed because a rotated rectangle's extremes may lie at any of them. The
// result is the upright box around it: a 100 by 100 square turned by 45 degrees gives a box about
// 141 wide.
PaintRect ScreenBounds(const Rect& local, const glm::mat4& world) {
  const glm::vec2 corners[] = {
      local.min(), local.max(), {local.min().x, local.max().y}, {local.max().x, local.min().y}};
  PaintRect bounds{glm::vec2(world * glm::vec4(corners[0], 0.0f, 1.0f)), {}};
  bounds.max = bounds.min;
  for (const glm::vec2& corner : corners) {
    const glm::vec2 point(world * glm::vec4(corner, 0.0f, 1.0f));
    bounds.min = glm::min(bounds.min, point);
    bounds.max = glm::max(bounds.max, point);
  }
  return bounds;
}

// World matrices are carried down the tree instead of being rebuilt from the root per object.
void Paint(GameObject& object, const glm::mat4& parentWorld, CanvasGroup::State groups,
           const GraphicPaint& look) {
  if (!object.activeInHierarchy() || object.destroyRequested())
    return;
  // The state is a by-value parameter, so a group affects its own subtree and not its siblings. At
  // zero opacity the whole subtree is skipped.
  groups = CanvasGroup::Apply(object, groups);
  if (groups.alpha <= 0.0f)
    return;
  const glm::mat4 world = parentWorld * object.transform().localMatrix();
  RectTransform* rect = RectTransform::Of(object);
  const auto* mask = object.GetComponent<RectMask>();
  const bool clips = rect != nullptr && mask != nullptr && mask->enabled();
  if (clips)
    look.painter.PushClipRect(ScreenBounds(rect->rect(), world));
  if (rect != nullptr) {
    // The transform is pushed at the first enabled graphic, so objects that draw nothing cost no
    // push. It is popped before the children, whose matrices already include this one, while the
    // clip stays until they are done.
    bool pushed = false;
    for (const auto& component : object.components()) {
      auto* graphic = dynamic_cast<Graphic*>(component.get());
      if (graphic == nullptr || !graphic->enabled())
        continue;
      if (!pushed) {
        look.painter.PushTransform(Affine(world));
        pushed = true;
      }
      graphic->Draw({look.painter, groups.alpha, look.sprites, look.textScale, look.localizer});
    }
    if (pushed)
      look.painter.PopTransform();
  }
  for (Transform* child : object.transform().children()) {
    Paint(child->gameObject(), world, groups, look);
  }
  if (clips)
    look.painter.PopClipRect();
}

}  // namespace

UiSystem::UiSystem(Runtime& runtime)
    : runtime_(runtime), input_(InputOf(runtime)), events_(std::make_unique<EventSystem>(*this)) {
  // Input was added to the runtime before this system, so it outlives nothing it could call:
  // the listener needs no removal at shutdown.
  input_.AddListener(*this);
  // Controls tween during event dispatch, when the runtime must not gain systems.
  TweenManager::Of(runtime);
}

UiSystem::~UiSystem() = default;

UiSystem& UiSystem::Of(Runtime& runtime) {
  if (auto* ui = runtime.GetSystem<UiSystem>())
    return *ui;
  return runtime.AddSystem<UiSystem>(runtime);
}

glm::vec2 UiSystem::screenSize() const {
  return input_.screenSize();
}

void UiSystem::SetScreenSize(glm::vec2 size) {
  input_.SetScreenSize(size);
}

Rect UiSystem::safeArea() const {
  return safeArea_.value_or(Rect{{0.0f, 0.0f}, screenSize()});
}

void UiSystem::SetSafeArea(const Rect& area) {
  safeArea_ = area;
}

std::vector<Canvas*> UiSystem::canvases() const {
  std::vector<Canvas*> result;
  SortCanvases(result);
  return result;
}

// Inserting after equal orders keeps registration order: canvases registered with orders 0, 5, 0
// come out as first, third, second. Nested canvases are left out, as they are painted within their
// root's tree.
void UiSystem::SortCanvases(std::vector<Canvas*>& out) const {
  out.clear();
  for (const Ref<Canvas>& ref : canvases_) {
    Canvas* canvas = ref.get();
    if (canvas == nullptr || !canvas->isRootCanvas())
      continue;
    // A stable insertion into the few canvases there are: no scratch buffer, unlike stable_sort.
    auto place = std::upper_bound(
        out.begin(), out.end(), canvas,
        [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    out.insert(place, canvas);
  }
}

void UiSystem::Register(Canvas& canvas) {
  if (std::find(canvases_.begin(), canvases_.end(), Ref<Canvas>(canvas)) == canvases_.end()) {
    canvases_.emplace_back(canvas);
  }
}

void UiSystem::Unregister(Canvas& canvas) {
  std::erase_if(canvases_,
                [&canvas](const Ref<Canvas>& ref) { return ref == Ref<Canvas>(canvas); });
}

void UiSystem::UpdateLayout() {
  // Stamped before the pass, so an EnsureLayout call made during it returns at once instead of
  // starting another.
  laidOutFrame_ = runtime_.time().frameCount();
  std::erase_if(canvases_, [](const Ref<Canvas>& ref) { return !ref.alive(); });
  SortCanvases(layoutOrder_);
  for (Canvas* canvas : layoutOrder_) {
    canvas->FitToScreen(screenSize());
    if (RectTransform* rect = canvas->rectTransform())
      LayOut(*rect);
  }
}

void UiSystem::EnsureLayout() {
  if (laidOutFrame_ != runtime_.time().frameCount())
    UpdateLayout();
}

// Leaves the frame stamp alone, so rebuilding one branch does not stand in for the frame's full
// pass.
void UiSystem::RebuildLayout(RectTransform& root) {
  root.RefreshChain();
  LayOut(root);
}

void UiSystem::DrawCanvases(Painter2D& painter) {
  EnsureLayout();
  SortCanvases(drawOrder_);
  for (Canvas* canvas : drawOrder_) {
    // Paint multiplies in the canvas's own local matrix and applies its own group, so both
    // starting values come from above it. The opacity of 1 is a placeholder that Paint replaces
    // for each object.
    const Transform* above = canvas->transform().parent();
    Paint(canvas->gameObject(), above != nullptr ? above->localToWorldMatrix() : glm::mat4(1.0f),
          CanvasGroup::Above(canvas->gameObject()),
          GraphicPaint{painter, 1.0f, sprites_, textScale_, localizer_});
  }
}

void UiSystem::Render() {
  // The frame's last changes (LateUpdate) are in; lay out again before drawing.
  UpdateLayout();
  if (painter_ != nullptr)
    DrawCanvases(*painter_);
}

void UiSystem::OnPointerEvent(const PointerEvent& event) {
  // Further pointer events in the same frame reuse this layout.
  EnsureLayout();
  events_->Dispatch(event);
}

}  // namespace loftwing::engine
