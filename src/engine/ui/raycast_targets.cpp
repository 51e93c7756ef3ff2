/*
 * Narrows a pointer hit test to the graphics whose cached rectangle may hold a screen point.
 * Entries sit in a dense array, with a map from object id to array index that Join, Leave and
 * Remove keep in step. Candidates walks the array, drops graphics that are gone, renews outdated
 * placements through Current and Place, and tests the point with MayHold. That test leans towards
 * yes, since the caller still makes the exact check.
 */
#include "engine/ui/raycast_targets.h"

#include <algorithm>
#include <cmath>
#include <glm/mat4x4.hpp>

#include "engine/core/game_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace loftwing::engine {

std::uint64_t RaycastTargets::KeyOf(ObjectId id) {
  return (std::uint64_t{id.index} << 32) | id.generation;
}

void RaycastTargets::Join(Graphic& graphic) {
  // The size before the append is the new entry's index. A graphic that has already joined keeps
  // its entry, so joining twice is harmless.
  const auto [it, inserted] = index_.try_emplace(KeyOf(graphic.objectId()), entries_.size());
  if (inserted) {
    Entry& entry = entries_.emplace_back();
    entry.graphic = Ref<Graphic>(graphic);
  }
}

void RaycastTargets::Leave(Graphic& graphic) {
  if (const auto found = index_.find(KeyOf(graphic.objectId())); found != index_.end())
    Remove(found->second);
}

void RaycastTargets::Remove(std::size_t index) {
  index_.erase(KeyOf(entries_[index].graphic.id()));
  // The last entry fills the hole, so removal moves one entry at most and does not keep the order:
  // removing 1 of 0..3 puts entry 3 at index 1, and its map value must follow.
  if (index + 1 != entries_.size()) {
    entries_[index] = std::move(entries_.back());
    index_[KeyOf(entries_[index].graphic.id())] = index;
  }
  entries_.pop_back();
}

bool RaycastTargets::Current(const Entry& entry, const Transform& from) {
  if (!entry.placed)
    return false;
  std::size_t i = 0;
  for (const Transform* t = &from; t != nullptr; t = t->parent(), ++i) {
    // Stored transforms are compared by address only and not dereferenced, so a chain that names a
    // destroyed ancestor can still be checked.
    if (i == entry.chain.size() || entry.chain[i].transform != t ||
        entry.chain[i].changes != t->changeCount()) {
      return false;
    }
  }
  // A shorter chain than the stored one also counts as changed, as after a move nearer to the
  // root.
  return i == entry.chain.size();
}

void RaycastTargets::Place(Entry& entry, const Transform& from) {
  entry.chain.clear();
  for (const Transform* t = &from; t != nullptr; t = t->parent())
    entry.chain.push_back({t, t->changeCount()});
  entry.placed = true;
  const auto* rect = dynamic_cast<const RectTransform*>(&from);
  entry.rect = rect != nullptr ? rect->rect() : Rect{};
  // A screen point is taken to the rectangle's space on the z = 0 plane, as the hit test does.
  const glm::mat4 toLocal = glm::inverse(from.localToWorldMatrix());
  entry.toLocal = glm::mat2(toLocal[0][0], toLocal[0][1], toLocal[1][0], toLocal[1][1]);
  entry.offset = glm::vec2(toLocal[3]);
  // A zero scale has no inverse and gives infinities or NaN. Comparisons with those could drop the
  // graphic wrongly, so it is passed on for every point instead.
  const bool finite = std::isfinite(entry.toLocal[0][0]) && std::isfinite(entry.toLocal[0][1]) &&
                      std::isfinite(entry.toLocal[1][0]) && std::isfinite(entry.toLocal[1][1]) &&
                      std::isfinite(entry.offset.x) && std::isfinite(entry.offset.y);
  entry.anywhere = !finite;
}

bool RaycastTargets::MayHold(const Entry& entry, glm::vec2 screenPoint) {
  if (entry.anywhere)
    return true;
  const glm::vec2 local = entry.toLocal * screenPoint + entry.offset;
  // Slack for rounding: the exact test works its matrices out anew.
  const glm::vec2 low = entry.rect.min();
  const glm::vec2 high = entry.rect.max();
  const float magnitude = std::max({std::abs(local.x), std::abs(local.y), std::abs(low.x),
                                    std::abs(low.y), std::abs(high.x), std::abs(high.y)});
  // Rounding error grows with the coordinates, so the slack does too: about 0.1 unit at a
  // magnitude of 999.
  const float slack = 1e-4f * (1.0f + magnitude);
  return local.x >= low.x - slack && local.y >= low.y - slack && local.x <= high.x + slack &&
         local.y <= high.y + slack;
}

void RaycastTargets::Candidates(glm::vec2 screenPoint, std::vector<Graphic*>& out) {
  for (std::size_t i = 0; i < entries_.size();) {
    Graphic* graphic = entries_[i].graphic.get();
    if (graphic == nullptr) {
      // The index stays put, because Remove has just moved another entry into this place.
      Remove(i);
      continue;
    }
    Entry& entry = entries_[i++];
    // Filtered before the placement is checked, so hidden graphics cost no matrix work; their
    // change counts reveal any move once they show again.
    if (!graphic->raycastTarget || !graphic->enabled() ||
        !graphic->gameObject().activeInHierarchy()) {
      continue;
    }
    const Transform& from = graphic->transform();
    if (!Current(entry, from))
      Place(entry, from);
    if (MayHold(entry, screenPoint))
      out.push_back(graphic);
  }
}

}  // namespace loftwing::engine
