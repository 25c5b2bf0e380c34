#include "game/ui/lab/hand_menu.h"

#include "game/core/hub/hub.h"

namespace UI {

void HandMenu::Describe(engine::assets::TypeDescription<HandMenu>& d) {
  d.Field("_type", &HandMenu::_type).Field("_tabs", &HandMenu::_tabs);
}

void HandMenu::Awake() {
  for (const auto& tab : _tabs) {
    if (!tab) continue;
    tab->SetHandType(_type);
    tab->Initialize();
    BindToLifetime(tab->Activated.Subscribe([this](HandTab* shown) { OnTabActivated(shown); }));
  }
  using Data::Hub;
  auto revise = [this](const std::string&) { ReviseIndicatorsStates(); };
  BindToLifetime(Hub::LeftHandChanged.Subscribe(revise));
  BindToLifetime(Hub::RightHandChanged.Subscribe(revise));
  BindToLifetime(Hub::HandUnlocked.Subscribe(revise));
  ReviseIndicatorsStates();
}

void HandMenu::OnEnable() {
  ReviseIndicatorsStates();
  ActivateFirstTab();
}

void HandMenu::ActivateFirstTab() {
  if (_tabs.empty()) return;
  // Hidden first, so that the first tab's `Activated` finds the others already gone.
  for (std::size_t i = 1; i < _tabs.size(); ++i) {
    if (_tabs[i]) _tabs[i]->Toggle(false);
  }
  _currentTab = _tabs.front();
  if (_currentTab) _currentTab->Toggle(true);
}

void HandMenu::OnTabActivated(HandTab* tab) {
  if (tab == _currentTab.Get()) return;
  if (_currentTab) _currentTab->Toggle(false);
  _currentTab = tab;
}

void HandMenu::ReviseIndicatorsStates() {
  for (const auto& tab : _tabs) {
    if (tab) tab->ReviseIndicatorsStates();
  }
}

}  // namespace UI
