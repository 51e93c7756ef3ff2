#pragma once
// An on/off control: a click flips it and raises onValueChanged; its graphic (a check mark) is
// shown while it is on.

#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace loftwing::engine {

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  UiEvent<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  Graphic* graphic() const { return graphic_.get(); }
  void SetGraphic(Graphic* graphic);

  void OnPointerClick(const PointerEventData& event) override;

 private:
  void ShowState();

  Ref<Graphic> graphic_;
  bool isOn_ = false;
};

}  // namespace loftwing::engine
