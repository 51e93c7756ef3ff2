#pragma once
// A component that arranges the rectangles below its own (layout groups, paged scroll views). The
// UI's layout pass calls SetLayout on enabled controllers from the root down, after the object's
// own rectangle is placed and before its children are.

namespace loftwing::engine {

class ILayoutController {
 public:
  virtual ~ILayoutController() = default;
  virtual void SetLayout() = 0;
};

}  // namespace loftwing::engine
