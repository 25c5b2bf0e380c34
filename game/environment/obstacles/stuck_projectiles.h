#pragma once

namespace engine {
class GameObject;
}

namespace Envirnoment {

// Returns to their pools every knife and card stuck in `prop` or in any of its descendants,
// active or not: a broken prop leaves nothing hanging in the air.
void ReturnStuckProjectiles(const engine::GameObject& prop);

}  // namespace Envirnoment
