/*
 * Keeps one record per watched transform, whose index is the tag the transform hands back when it
 * changes. A change only marks the record and queues its index; the bodies are looked up when the
 * flags are visited, and ClearFlags then rearms the records.
 */
#include "engine/physics/transform_watches.h"

#include <algorithm>

#include "engine/core/log.h"

namespace loftwing::engine {
namespace {

constexpr std::size_t kReserve = 256;

}  // namespace

TransformWatches::TransformWatches() {
  flagged_.reserve(kReserve);
  extra_.reserve(kReserve);
}

TransformWatches::~TransformWatches() {
  for (const Record& record : records_) {
    // Records on the free list have no transform to detach from.
    if (record.transform != nullptr)
      record.transform->SetWatcher(nullptr);
  }
}

void TransformWatches::Watch(Transform& transform, BodyHandle body) {
  // A transform has one watcher and tag, so further bodies join its existing record, each at most
  // once.
  if (transform.watcher() == this) {
    std::vector<BodyHandle>& bodies = records_[transform.watchTag()].bodies;
    if (std::find(bodies.begin(), bodies.end(), body) == bodies.end())
      bodies.push_back(body);
    return;
  }
  std::uint32_t index = 0;
  // Freed records are reused before the table grows; live indices never shift, which keeps the
  // tags valid.
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    index = static_cast<std::uint32_t>(records_.size());
    records_.emplace_back();
  }
  Record& record = records_[index];
  record.transform = &transform;
  record.bodies.assign(1, body);
  transform.SetWatcher(this, index);
}

void TransformWatches::Unwatch(Transform& transform, BodyHandle body) {
  LW_ASSERT(transform.watcher() == this, "unwatching a transform this world does not watch");
  if (transform.watcher() != this)
    return;
  const std::uint32_t index = transform.watchTag();
  Record& record = records_[index];
  std::erase(record.bodies, body);
  // Other bodies still read this transform, so the watch stays.
  if (!record.bodies.empty())
    return;
  transform.SetWatcher(nullptr);
  record.transform = nullptr;
  // A stale index may stay in flagged_ until the next clear; an empty record visits nothing.
  record.flagged = false;
  free_.push_back(index);
}

void TransformWatches::Flag(BodyHandle body) {
  extra_.push_back(body);
}

void TransformWatches::ClearFlags() {
  for (const std::uint32_t index : flagged_)
    records_[index].flagged = false;
  flagged_.clear();
  extra_.clear();
}

void TransformWatches::TransformChanged(std::uint32_t tag) {
  Record& record = records_[tag];
  // Repeated moves between two clears queue the record once.
  if (record.flagged)
    return;
  record.flagged = true;
  flagged_.push_back(tag);
}

}  // namespace loftwing::engine
