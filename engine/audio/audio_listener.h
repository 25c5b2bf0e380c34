#pragma once

#include "engine/core/component.h"

namespace engine::audio {

// Where the game is heard from: placed sounds are attenuated by their distance to this object and
// panned by which side of it they are on. The first enabled listener of the world is the one
// used; with none, the world is heard from the origin, facing +Z. The overall volume is
// `Listener::Volume()` (listener.h), which holds with or without a listener component.
class AudioListener final : public Component {
 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine::audio
