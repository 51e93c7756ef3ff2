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

// World matrices are carried down the tree; the layout is fresh while events are routed.
Graphic* RaycastObject(GameObject& object, const glm::mat4& parentWorld, glm::vec2 screen,
                       CanvasGroup::State groups) {
  if (!object.activeInHierarchy() || object.destroyRequested())
    return nullptr;
  groups = CanvasGroup::Apply(object, groups);
  const glm::mat4 world = parentWorld * object.transform().localMatrix();
  const RectTransform* rect = RectTransform::Of(object);
  std::optional<glm::vec2> local;
  auto localPoint = [&] {
    if (!local)
      local = glm::vec2(glm::inverse(world) * glm::vec4(screen, 0.0f, 1.0f));
    return *local;
  };
  const RectMask* mask = object.GetComponent<RectMask>();
  if (rect != nullptr && mask != nullptr && mask->enabled() &&
      !rect->rect().Contains(localPoint())) {
    return nullptr;
  }
  const auto& children = object.transform().children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    if (Graphic* hit = RaycastObject((*it)->gameObject(), world, screen, groups))
      return hit;
  }
  if (!groups.blocksRaycasts || rect == nullptr)
    return nullptr;
  const auto& components = object.components();
  for (auto it = components.rbegin(); it != components.rend(); ++it) {
    auto* graphic = dynamic_cast<Graphic*>(it->get());
    if (graphic != nullptr && graphic->enabled() && graphic->raycastTarget &&
        graphic->HitLocal(localPoint())) {
      return graphic;
    }
  }
  return nullptr;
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

Graphic* EventSystem::Raycast(glm::vec2 screenPoint) const {
  const std::vector<Canvas*> canvases = ui_.canvases();
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
    GameObject& root = (*it)->gameObject();
    const Transform* above = root.transform().parent();
    const glm::mat4 world = above != nullptr ? above->localToWorldMatrix() : glm::mat4(1.0f);
    if (Graphic* hit = RaycastObject(root, world, screenPoint, CanvasGroup::Above(root)))
      return hit;
  }
  return nullptr;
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
