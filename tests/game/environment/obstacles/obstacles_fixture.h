#pragma once

#include <string>

#include "engine/core/scene.h"
#include "game/core/pooling/pooling_ext.h"
#include "tests/game/hands/throwing/throwing_fixture.h"

namespace testing_support {

// A stop with the game's own props (assets/templates/obstacles/), placed in a level scene of
// their own, beside the throwing hands' floor, crates and test enemies.
class ObstaclesFixture : public ThrowingFixture {
 protected:
  ObstaclesFixture();

  // A prop of the game's content at `at`, in the level scene; one frame runs, so that the
  // physics queries see it.
  template <class T>
  T& Place(const std::string& name, const engine::Vector3& at) {
    return *Build(GameTemplate("templates/obstacles/" + name + ".json"), at)->GetComponent<T>();
  }
  // The same for a prop of tests/game/environment/obstacles/data/templates/.
  template <class T>
  T& PlaceTest(const std::string& name, const engine::Vector3& at) {
    return *Build(TestTemplate(name), at)->GetComponent<T>();
  }
  // A crate whose one health has `colliders` small spheres around `at`.
  Crate& Target(const engine::Vector3& at, int colliders);
  // A knife (or card) taken from its pool and left stuck deep inside `prop`.
  template <class Blade>
  Blade& StickInto(engine::GameObject& prop, const std::string& templatePath, int depth) {
    Blade* blade = Pooling::PoolingExt::Pool<Blade>(GameTemplate(templatePath));
    engine::Transform* at = &prop.GetTransform();
    for (int i = 0; i < depth && at->ChildCount() > 0; ++i)
      at = &at->GetChild(0);
    blade->GetTransform().SetParent(at);
    return *blade;
  }

  // An element of the game's own content.
  const Data::Symbol* GameElement(const std::string& name);

  engine::GameObject* Build(const engine::assets::Template& source, const engine::Vector3& at);
  const engine::assets::Template& TestTemplate(const std::string& name);

  engine::assets::AssetDatabase testAssets{OBSTACLES_CONTENT_DIR, "data/"};
  engine::Scene* level = nullptr;
  engine::GameObject* levelRoot = nullptr;
};

}  // namespace testing_support
