#include "game/features/feature.h"

namespace Data::Features {

void Feature::Describe(engine::assets::TypeDescription<Feature>& d) {
  d.Field("FirstHand", &Feature::FirstHand)
      .Field("SecondHand", &Feature::SecondHand)
      .Field("LevelsToUnlock", &Feature::LevelsToUnlock);
}

}  // namespace Data::Features
