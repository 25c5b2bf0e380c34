#pragma once

#include <vector>

#include "engine/assets/describe.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/ui/item_state.h"
#include "game/ui/lab/hand_tab.h"

namespace UI {

// The laboratory's tabs for one side. Every time it is shown it opens on its first tab and its
// new-hand markers are read again; while shown they follow the profile's new hands.
class HandMenu final : public engine::Component {
 public:
  static void Describe(engine::assets::TypeDescription<HandMenu>& d);

  void ActivateFirstTab();
  void ReviseIndicatorsStates();

  HandType Type() const noexcept { return _type; }
  const std::vector<engine::Ref<HandTab>>& Tabs() const noexcept { return _tabs; }
  HandTab* CurrentTab() const { return _currentTab.Get(); }

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void OnTabActivated(HandTab* tab);

  HandType _type = HandType::Left;
  std::vector<engine::Ref<HandTab>> _tabs;
  engine::Ref<HandTab> _currentTab;
};

}  // namespace UI
