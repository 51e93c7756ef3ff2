/*
 * Shows one panel at a time and keeps the tab buttons in step with it. Start gathers the lists,
 * hooks up the tab clicks and shows panel 0; from then on a change of panel hides the old one,
 * moves activePanel, then refreshes the tabs and shows the new one. Tabs and panels are paired by
 * index alone. Cycling and disabling do nothing until Start has run and found panels.
 */
#include "game/ui/widgets/tabber.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "game/framework/log/logger.h"

namespace loftwing::game {
namespace {

constexpr const char* kTabberTag = "Tabber";

}  // namespace

void Tabber::Start() {
  CollectFromParents();
  started_ = true;
  if (tabberPanels.panels.empty()) {
    refused_ = true;
    Logger::LogError(kTabberTag, "Tabber on " + gameObject().name() +
                                     " has no panels: add panels or a panel parent with children.");
    return;
  }
  // The click handler holds a Ref to this switcher and checks it on each click, so a button may
  // outlive the switcher.
  engine::Ref<Tabber> self(this);
  for (std::size_t i = 0; i < tabberPanels.tabs.size(); ++i) {
    engine::Button* tab = tabberPanels.tabs[i].get();
    // An empty entry is passed over but keeps its index, so the tabs after it still open their own
    // panels.
    if (tab == nullptr)
      continue;
    tabClicks_.push_back(tab->onClick.Connect([self, i] {
      if (Tabber* tabber = self.get())
        tabber->CycleTo(static_cast<int>(i));
    }));
  }
  activePanel = 0;
  // Panels may be active in the scene as laid out, so all are hidden before the first is shown.
  DeactivateAllPanels();
  ActivateActivePanel();
}

void Tabber::CollectFromParents() {
  if (const TabberUseParent& tabs = tabberPanels.useTabParent; tabs.useParent && tabs.parent) {
    // Children replace any tabs listed by hand. A child without a Button adds no entry, so the
    // next button takes its index.
    tabberPanels.tabs.clear();
    for (engine::Transform* child : tabs.parent->transform().children()) {
      if (auto* button = child->gameObject().GetComponent<engine::Button>()) {
        tabberPanels.tabs.emplace_back(button);
      } else {
        Logger::LogError(kTabberTag, "Children of tabParent must have a Button component.");
      }
    }
  }
  if (const TabberUseParent& panels = tabberPanels.usePanelParent;
      panels.useParent && panels.parent) {
    tabberPanels.panels.clear();
    for (engine::Transform* child : panels.parent->transform().children())
      tabberPanels.panels.emplace_back(&child->gameObject());
  }
}

void Tabber::DeactivateAllPanels() {
  for (int i = 0; i < panelCount(); ++i)
    Deactivate(i, " set inactive during DeactivateAllPanels()");
}

void Tabber::ActivateActivePanel() {
  engine::GameObject* panel = activePanel >= 0 && activePanel < panelCount()
                                  ? tabberPanels.panels[static_cast<std::size_t>(activePanel)].get()
                                  : nullptr;
  if (panel == nullptr) {
    DebugLog("Unable to set any panel as active. Have you added anything to 'Panels'?");
    return;
  }
  panel->SetActive(true);
  DebugLog(panel->name() + " set active during ActivateActivePanel().");
  // The tabs are refreshed before the delegate runs, so a listener sees them already matching
  // activePanel.
  SetTabs();
  if (delegate_selected)
    delegate_selected(activePanel);
}

void Tabber::CyclePanelForwards() {
  if (!Ready())
    return;
  DebugLog("Cycling to next panel...");
  Deactivate(activePanel, " set inactive in CyclePanelForwards().");
  // Wraps at the end: with 3 panels, 2 goes to (2 + 1) % 3 = 0. Start refuses an empty list, which
  // would make the divisor zero.
  activePanel = (activePanel + 1) % panelCount();
  // ActivateActivePanel returns before its own SetTabs when the panel's reference is empty; this
  // call updates the tabs in that case too.
  SetTabs();
  ActivateActivePanel();
}

void Tabber::CyclePanelBackwards() {
  if (!Ready())
    return;
  DebugLog("Cycling to previous panel...");
  Deactivate(activePanel, " set inactive in CyclePanelBackwards().");
  activePanel = activePanel - 1 < 0 ? panelCount() - 1 : activePanel - 1;
  SetTabs();
  ActivateActivePanel();
}

void Tabber::CycleForwardEditor() {
  CyclePanelForwards();
}

void Tabber::CycleBackwardsEditor() {
  CyclePanelBackwards();
}

void Tabber::CycleTo(int panel) {
  if (!Ready())
    return;
  const int last = panelCount() - 1;
  if (panel > last) {
    DebugLog("Cannot cycle to panel " + std::to_string(panel) + ". Available range: 0 - " +
             std::to_string(last) + ".");
    // With 3 panels, 7 becomes 2 here; a negative index becomes 0 below.
    panel = last;
  }
  Deactivate(activePanel, " set inactive in CycleTo(" + std::to_string(panel) + ").");
  activePanel = std::max(panel, 0);
  SetTabs();
  ActivateActivePanel();
}

void Tabber::OnDisable() {
  if (!Ready())
    return;
  if (retainPageOnDisable) {
    DebugLog("UICycle disabled. Retaining page user left off on.");
    return;
  }
  DebugLog("UICycle disabled. Auto cycling back to first panel.");
  // Going back to the first panel is a full change, so delegate_selected is called with 0 while
  // the object is being disabled.
  CycleTo(0);
}

void Tabber::SetTabs() {
  for (std::size_t i = 0; i < tabberPanels.tabs.size(); ++i) {
    engine::Button* tab = tabberPanels.tabs[i].get();
    if (tab == nullptr)
      continue;
    const bool active = static_cast<int>(i) == activePanel;
    tab->SetInteractable(!active);
    DebugLog("Tab '" + std::to_string(i) + "' interactable " +
             (active ? "deactivated" : "activated") + " in SetTab('" + std::to_string(activePanel) +
             "')");
  }
}

void Tabber::Deactivate(int index, const std::string& how) {
  // activePanel is a public field and may hold any number, so the index is checked before use.
  if (index < 0 || index >= panelCount())
    return;
  if (engine::GameObject* panel = tabberPanels.panels[static_cast<std::size_t>(index)].get()) {
    panel->SetActive(false);
    DebugLog(panel->name() + how);
  }
}

void Tabber::DebugLog(const std::string& message) const {
  if (debugMode)
    Logger::Log(kTabberTag, message);
}

}  // namespace loftwing::game
