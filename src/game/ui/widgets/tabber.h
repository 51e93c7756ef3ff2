#pragma once
// A tab switcher: one panel of a list shown at a time, chosen by its tab (the shown panel's tab
// cannot be pressed) or by cycling forwards and backwards with wrap-around. The tabs and panels
// are listed, or taken from the children of a parent object. A switcher whose layout has no
// panels is refused when it starts: it logs an error and does nothing after.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/ui_event.h"

namespace loftwing::engine {
class Button;
}  // namespace loftwing::engine

namespace loftwing::game {

struct TabberUseParent {
  bool useParent = false;
  engine::Ref<engine::GameObject> parent;
};

struct TabberPanels {
  TabberUseParent usePanelParent;
  TabberUseParent useTabParent;
  std::vector<engine::Ref<engine::Button>> tabs;
  std::vector<engine::Ref<engine::GameObject>> panels;
};

class Tabber : public engine::Component {
 public:
  using OnTabSelected = std::function<void(int panel)>;

  TabberPanels tabberPanels;
  int activePanel = 0;
  bool retainPageOnDisable = false;
  // Logs every panel and tab change.
  bool debugMode = false;
  OnTabSelected delegate_selected;

  bool refused() const { return refused_; }

  void Start() override;
  virtual void DeactivateAllPanels();
  virtual void ActivateActivePanel();
  virtual void CyclePanelForwards();
  // The same as the cycles, for buttons laid out by hand.
  virtual void CycleForwardEditor();
  virtual void CycleBackwardsEditor();
  virtual void CyclePanelBackwards();
  // An index past the last panel shows the last one.
  virtual void CycleTo(int panel);
  void OnDisable() override;

 private:
  int panelCount() const { return static_cast<int>(tabberPanels.panels.size()); }
  bool Ready() const { return started_ && !refused_; }
  void CollectFromParents();
  void SetTabs();
  // The panel at `index` set inactive, with the debug line "<name><how>".
  void Deactivate(int index, const std::string& how);
  void DebugLog(const std::string& message) const;

  std::vector<engine::UiConnection> tabClicks_;
  bool started_ = false;
  bool refused_ = false;
};

}  // namespace loftwing::game
