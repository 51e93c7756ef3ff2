#pragma once
// The graphics the pointer may hit, so that a hit test need not walk every canvas: a graphic joins
// when it is enabled and leaves when it is disabled or destroyed (a stale entry reads as not
// alive). Each entry keeps where its rectangle lies on the screen, worked out again only when a
// transform between it and its root changed (Transform::changeCount, which rect transforms also
// raise for resizes) or the chain itself changed, so that one hit test costs a few comparisons per
// graphic and the full check only for the graphics under the point.

#include <cstdint>
#include <glm/mat2x2.hpp>
#include <glm/vec2.hpp>
#include <unordered_map>
#include <vector>

#include "engine/core/fwd.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/ui/rect.h"

namespace loftwing::engine {

class Graphic;

class RaycastTargets {
 public:
  void Join(Graphic& graphic);
  void Leave(Graphic& graphic);

  // Every enabled raycast target on an active object whose rectangle may hold the screen point,
  // in no particular order: each graphic the pointer hits there is among them, masks, canvas
  // groups and the graphic's own hit test left for the caller to apply.
  void Candidates(glm::vec2 screenPoint, std::vector<Graphic*>& out);

  std::size_t size() const { return entries_.size(); }

 private:
  struct Link {
    const Transform* transform;
    std::uint32_t changes;
  };
  struct Entry {
    Ref<Graphic> graphic;
    std::vector<Link> chain;  // the graphic's transform up to its root, when `toLocal` was made
    bool placed = false;
    // Screen point to the rectangle's local space: local = toLocal * point + offset.
    glm::mat2 toLocal{1.0f};
    glm::vec2 offset{0.0f};
    Rect rect;
    bool anywhere = false;  // the mapping is degenerate: always look closely
  };

  static std::uint64_t KeyOf(ObjectId id);
  static bool Current(const Entry& entry, const Transform& from);
  static void Place(Entry& entry, const Transform& from);
  static bool MayHold(const Entry& entry, glm::vec2 screenPoint);
  void Remove(std::size_t index);

  std::vector<Entry> entries_;
  std::unordered_map<std::uint64_t, std::size_t> index_;  // by object id, into entries_
};

}  // namespace loftwing::engine
