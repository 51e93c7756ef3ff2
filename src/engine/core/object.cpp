/*
 * Gives each object a slot and a generation in one shared table, which IsAlive checks without
 * touching the object's memory.
 */
#include "engine/core/object.h"

#include <vector>

namespace loftwing::engine {
namespace {

// Slots are reused with a new generation; the table only grows to the peak number of live objects.
struct Slot {
  const Object* object = nullptr;
  std::uint32_t generation = 0;
};

struct SlotTable {
  std::vector<Slot> slots;
  std::vector<std::uint32_t> freeSlots;
};

SlotTable& table() {
  static SlotTable instance;
  return instance;
}

}  // namespace

Object::Object() {
  SlotTable& t = table();
  std::uint32_t index = 0;
  if (!t.freeSlots.empty()) {
    index = t.freeSlots.back();
    t.freeSlots.pop_back();
  } else {
    index = static_cast<std::uint32_t>(t.slots.size());
    t.slots.emplace_back();
  }
  Slot& slot = t.slots[index];
  slot.object = this;
  // Reuse makes old ids stale: if {3, 1} is destroyed and slot 3 is taken again, the new id is {3,
  // 2}.
  slot.generation += 1;
  // After wrapping round, skips 0, which means no object.
  if (slot.generation == 0)
    slot.generation = 1;
  id_ = {index, slot.generation};
}

Object::~Object() {
  SlotTable& t = table();
  // This runs after the derived destructors, so the id still reads as alive inside them.
  t.slots[id_.index].object = nullptr;
  t.freeSlots.push_back(id_.index);
}

bool Object::IsAlive(ObjectId id) {
  const SlotTable& t = table();
  if (id.generation == 0 || id.index >= t.slots.size())
    return false;
  const Slot& slot = t.slots[id.index];
  return slot.object != nullptr && slot.generation == id.generation;
}

}  // namespace loftwing::engine
