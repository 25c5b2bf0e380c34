#include "game/hands/preview/preview_hand.h"

namespace Hands::Preview {

void PreviewHand::Describe(engine::assets::TypeDescription<PreviewHand>& d) {
  d.Field("_config", &PreviewHand::_config);
}

const std::string& PreviewHand::Id() const {
  static const std::string kNone;
  return _config != nullptr ? _config->Id() : kNone;
}

}  // namespace Hands::Preview
