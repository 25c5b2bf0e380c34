#pragma once

#include <string>

#include "engine/assets/describe.h"
#include "engine/core/component.h"
#include "game/hands/config/hand_config.h"

namespace Hands::Preview {

// One static hand model on a preview stand: the object it sits on is the model, shown and hidden
// whole by its stand. It has no behaviour of its own.
class PreviewHand final : public engine::Component {
 public:
  // Content fields: "_config".
  static void Describe(engine::assets::TypeDescription<PreviewHand>& d);

  // The id of the hand it shows; empty without a configuration (it then matches no id).
  const std::string& Id() const;
  const Data::Hands::HandConfig* Config() const noexcept { return _config; }

 private:
  const Data::Hands::HandConfig* _config = nullptr;
};

}  // namespace Hands::Preview
