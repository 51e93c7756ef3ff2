#pragma once
// One accepted press per showing of a popup, and outcomes (adverts, timed steps) that belong to the
// showing that asked for them: an outcome arriving after the popup was shown again, or destroyed,
// is dropped.
//
//   guard.Open();                                 // on show
//   if (!guard.Accept()) return;                  // on a press
//   ShowAdvert(guard.ForShowing(*this, [this] { guard.Reopen(); }));

#include <functional>
#include <utility>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace loftwing::game {

class PressGuard {
 public:
  // A new showing: the next press is accepted.
  void Open() {
    ++showing_;
    open_ = true;
  }
  // Whether a press is accepted now; the first accepted press closes the guard.
  bool Accept() { return std::exchange(open_, false); }
  // The showing's action ended without leaving the popup: another press may come.
  void Reopen() { open_ = true; }
  void Close() { open_ = false; }
  bool open() const { return open_; }
  int showing() const { return showing_; }

  // `action` run only while `owner` is alive and still in the showing current now.
  std::function<void()> ForShowing(engine::Component& owner, std::function<void()> action) {
    engine::Ref<engine::Component> alive(owner);
    const int asked = showing_;
    return [alive, this, asked, action = std::move(action)] {
      if (alive.alive() && showing_ == asked)
        action();
    };
  }

 private:
  int showing_ = 0;
  bool open_ = false;
};

}  // namespace loftwing::game
