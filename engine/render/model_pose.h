#pragma once

#include <string>
#include <string_view>

#include "engine/math/math.h"

namespace engine {
class Transform;
}

namespace engine::render {

class Model;
struct ModelPart;
class Renderer;

// Where a model stands as a renderer draws it now: the drawing and the mesh cutter place the
// parts the same way.

// The model file a renderer's mesh name stands for: "Humanoid" is "models/Humanoid.json"; a path
// ending in ".json" is itself.
std::string ModelPathOf(std::string_view mesh);
// The descendant of `root` with that name, depth-first, or null.
const Transform* FindBone(const Transform& root, std::string_view name);
// How much the renderer's blend shapes grow every part of the model (1 on each axis for none).
Vector3 ModelGrowth(const Model& model, const Renderer& renderer);
// A part's primitive to world space: at its bone (the renderer's object when it has none or it is
// missing), at its drawn size grown by `growth`.
Matrix4 PartToWorld(const ModelPart& part, const Transform& own, const Vector3& growth);

}  // namespace engine::render
