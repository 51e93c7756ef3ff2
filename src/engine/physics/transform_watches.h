#pragma once
// Which entries of the world's body table mirror which transforms. Every transform a body or
// collider entry reads its pose from is watched, so a change anywhere above it flags those entries,
// and the next step looks at just them instead of walking every body for moves.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/transform.h"
#include "engine/physics/body_handle.h"

namespace loftwing::engine {

class TransformWatches final : public Transform::Watcher {
 public:
  TransformWatches();
  ~TransformWatches();
  TransformWatches(const TransformWatches&) = delete;
  TransformWatches& operator=(const TransformWatches&) = delete;

  void Watch(Transform& transform, BodyHandle body);
  void Unwatch(Transform& transform, BodyHandle body);
  // Flags an entry for the next step without a transform change (put to sleep by a script).
  void Flag(BodyHandle body);

  // The entries flagged since the last ClearFlags, an entry possibly more than once.
  template <class Visit>
  void ForEachFlagged(Visit&& visit) const;
  void ClearFlags();
  // Transforms flagged so far. The world writing poses back flags the transforms it writes; those
  // already mirror their entries, and Unflag lets them go so the next step does not look again.
  std::size_t flaggedCount() const { return flagged_.size(); }
  // Unflags the transforms flagged from `first` on whose every entry is `mirrored`.
  template <class Mirrored>
  void Unflag(std::size_t first, Mirrored&& mirrored);

  void TransformChanged(std::uint32_t tag) override;

 private:
  struct Record {
    Transform* transform = nullptr;
    std::vector<BodyHandle> bodies;
    bool flagged = false;
  };

  std::vector<Record> records_;
  std::vector<std::uint32_t> free_;
  std::vector<std::uint32_t> flagged_;
  std::vector<BodyHandle> extra_;
};

template <class Visit>
void TransformWatches::ForEachFlagged(Visit&& visit) const {
  for (const std::uint32_t index : flagged_) {
    for (const BodyHandle body : records_[index].bodies)
      visit(body);
  }
  for (const BodyHandle body : extra_)
    visit(body);
}

template <class Mirrored>
void TransformWatches::Unflag(std::size_t first, Mirrored&& mirrored) {
  std::size_t kept = first;
  for (std::size_t i = first; i < flagged_.size(); ++i) {
    Record& record = records_[flagged_[i]];
    if (std::all_of(record.bodies.begin(), record.bodies.end(), mirrored)) {
      record.flagged = false;
    } else {
      flagged_[kept++] = flagged_[i];
    }
  }
  flagged_.resize(kept);
}

}  // namespace loftwing::engine
