#include "engine/ui/event_system.h"

#include <algorithm>
#include <optional>

#include "engine/core/game_object.h"
#include "engine/core/guarded_call.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace loftwing::engine {
namespace {

// A graphic under the pointer and where it stands in the drawing order.
struct Hit {
  Graphic* graphic = nullptr;
  std::size_t canvas = 0;                // in UiSystem::canvases(), the last one drawn on top
  std::vector<const Transform*> branch;  // from its root canvas's transform down to its own
  std::size_t component = 0;             // among its object's components
};

// Whether `graphic` takes the pointer at `screen`: under a root canvas, nothing on the way down
// being destroyed, every mask on the way (its own object's included) holding the point, its
// canvas groups blocking raycasts and its own hit test passing. The layout is fresh while events
// are routed.
std::optional<Hit> Check(Graphic& graphic, glm::vec2 screen, const std::vector<Canvas*>& canvases) {
  GameObject& object = graphic.gameObject();
  if (RectTransform::Of(object) == nullptr)
    return std::nullopt;
  Hit hit;
  hit.graphic = &graphic;
  std::size_t rootDepth = 0;
  bool underCanvas = false;
  for (const Transform* t = &object.transform(); t != nullptr; t = t->parent()) {
    hit.branch.push_back(t);
    if (t->gameObject().GetComponent<Canvas>() != nullptr) {
      rootDepth = hit.branch.size();
      underCanvas = true;
    }
  }
  if (!underCanvas)
    return std::nullopt;
  hit.branch.resize(rootDepth);
  std::reverse(hit.branch.begin(), hit.branch.end());
  const GameObject& root = hit.branch.front()->gameObject();
  const auto canvas = std::find_if(canvases.rbegin(), canvases.rend(),
                                   [&root](const Canvas* c) { return &c->gameObject() == &root; });
  if (canvas == canvases.rend())
    return std::nullopt;
  hit.canvas = static_cast<std::size_t>(canvases.rend() - canvas) - 1;
  if (!CanvasGroup::Resolve(object).blocksRaycasts)
    return std::nullopt;

  // World matrices built from the canvas down, as the drawing does.
  const Transform* above = hit.branch.front()->parent();
  glm::mat4 world = above != nullptr ? above->localToWorldMatrix() : glm::mat4(1.0f);
  glm::vec2 local(0.0f);
  for (const Transform* t : hit.branch) {
    const GameObject& node = t->gameObject();
    if (node.destroyRequested())
      return std::nullopt;
    world = world * t->localMatrix();
    const RectTransform* rect = RectTransform::Of(node);
    const RectMask* mask = node.GetComponent<RectMask>();
    const bool clips = rect != nullptr && mask != nullptr && mask->enabled();
    if (clips || t == hit.branch.back())
      local = glm::vec2(glm::inverse(world) * glm::vec4(screen, 0.0f, 1.0f));
    if (clips && !rect->rect().Contains(local))
      return std::nullopt;
  }
  if (!graphic.HitLocal(local))
    return std::nullopt;
  const auto& components = object.components();
  hit.component = static_cast<std::size_t>(
      std::find_if(components.begin(), components.end(),
                   [&graphic](const auto& c) { return c.get() == &graphic; }) -
      components.begin());
  return hit;
}

// Whether `a` is drawn over `b`: a later canvas, a later sibling branch, a child over its parent,
// a later component on the same object.
bool DrawnOver(const Hit& a, const Hit& b) {
  if (a.canvas != b.canvas)
    return a.canvas > b.canvas;
  const std::size_t common = std::min(a.branch.size(), b.branch.size());
  for (std::size_t i = 1; i < common; ++i) {
    if (a.branch[i] != b.branch[i])
      return a.branch[i]->GetSiblingIndex() > b.branch[i]->GetSiblingIndex();
  }
  if (a.branch.size() != b.branch.size())
    return a.branch.size() > b.branch.size();
  return a.component > b.component;
}

template <class Handler>
bool Receives(const GameObject& object) {
  for (const auto& component : object.components()) {
    if (dynamic_cast<Handler*>(component.get()) != nullptr && component->isActiveAndEnabled()) {
      return true;
    }
  }
  return false;
}

// The object itself or its nearest ancestor that receives the event and is interactable.
template <class Handler>
GameObject* ReceiverAbove(GameObject* object) {
  for (Transform* t = object != nullptr ? &object->transform() : nullptr; t != nullptr;
       t = t->parent()) {
    GameObject& candidate = t->gameObject();
    if (Receives<Handler>(candidate) && CanvasGroup::Resolve(candidate).interactable) {
      return &candidate;
    }
  }
  return nullptr;
}

template <class Handler, class Call>
void Send(const Ref<GameObject>& target, Call call) {
  GameObject* object = target.get();
  if (object == nullptr)
    return;
  // Copied: a receiver may add or remove components.
  std::vector<Ref<Component>> receivers;
  for (const auto& component : object->components()) {
    if (dynamic_cast<Handler*>(component.get()) != nullptr)
      receivers.emplace_back(*component);
  }
  for (const Ref<Component>& ref : receivers) {
    Component* component = ref.get();
    if (component == nullptr || !component->isActiveAndEnabled())
      continue;
    Handler* handler = dynamic_cast<Handler*>(component);
    GuardedCall([&] { call(*handler); });
  }
}

}  // namespace

Graphic* EventSystem::Raycast(glm::vec2 screenPoint) {
  candidates_.clear();
  targets_.Candidates(screenPoint, candidates_);
  if (candidates_.empty())
    return nullptr;
  const std::vector<Canvas*> canvases = ui_.canvases();
  std::optional<Hit> top;
  for (Graphic* graphic : candidates_) {
    std::optional<Hit> hit = Check(*graphic, screenPoint, canvases);
    if (hit && (!top || DrawnOver(*hit, *top)))
      top = std::move(hit);
  }
  return top ? top->graphic : nullptr;
}

EventSystem::Press* EventSystem::Find(int pointerId) {
  for (Press& press : presses_) {
    if (press.pointerId == pointerId)
      return &press;
  }
  return nullptr;
}

void EventSystem::Release(int pointerId) {
  std::erase_if(presses_, [pointerId](const Press& press) { return press.pointerId == pointerId; });
}

void EventSystem::Dispatch(const PointerEvent& event) {
  PointerEventData data;
  static_cast<PointerEvent&>(data) = event;
  Graphic* hitGraphic = Raycast(event.position);
  GameObject* hit = hitGraphic != nullptr ? &hitGraphic->gameObject() : nullptr;
  data.hit = hit;

  if (event.type == PointerEventType::Down) {
    Release(event.pointerId);
    Press press;
    press.pointerId = event.pointerId;
    press.hit = hit;
    press.click = ReceiverAbove<IPointerClickHandler>(hit);
    GameObject* down = ReceiverAbove<IPointerDownHandler>(hit);
    press.pressed = down != nullptr ? Ref<GameObject>(down) : press.click;
    press.drag = ReceiverAbove<IDragHandler>(hit);
    presses_.push_back(press);
    Send<IPointerDownHandler>(press.pressed, [&](auto& h) { h.OnPointerDown(data); });
    return;
  }

  Press* found = Find(event.pointerId);
  if (found == nullptr)
    return;
  // Copied: a receiver may start another press (and so move the vector).
  Press press = *found;
  switch (event.type) {
    case PointerEventType::Down:
      break;
    case PointerEventType::BeginDrag:
      if (press.pressed != press.drag) {
        // The drag goes elsewhere (a list scrolled from a button): the press ends, with no click.
        found->pressed.reset();
        found->click.reset();
        Send<IPointerUpHandler>(press.pressed, [&](auto& h) { h.OnPointerUp(data); });
      }
      Send<IBeginDragHandler>(press.drag, [&](auto& h) { h.OnBeginDrag(data); });
      break;
    case PointerEventType::Drag:
      Send<IDragHandler>(press.drag, [&](auto& h) { h.OnDrag(data); });
      break;
    case PointerEventType::Up:
      Send<IPointerUpHandler>(press.pressed, [&](auto& h) { h.OnPointerUp(data); });
      break;
    case PointerEventType::Click:
      Release(event.pointerId);
      if (press.click.alive() && press.click == ReceiverAbove<IPointerClickHandler>(hit)) {
        Send<IPointerClickHandler>(press.click, [&](auto& h) { h.OnPointerClick(data); });
      }
      break;
    case PointerEventType::EndDrag:
      Release(event.pointerId);
      Send<IEndDragHandler>(press.drag, [&](auto& h) { h.OnEndDrag(data); });
      break;
  }
}

}  // namespace loftwing::engine
