#pragma once

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/assets/asset_database.h"
#include "engine/assets/template.h"
#include "engine/core/game_object.h"
#include "game/core/pooling/content_types.h"
#include "game/core/pooling/generic_pooler.h"
#include "game/environment/fx/content_types.h"
#include "game/objects/dynamic_objects_handler.h"
#include "tests/game/core/update_fixture.h"

namespace testing_support {

// The update passes, a generic pooler and the level's tracker, with the effects of
// tests/game/environment/data.
class FxFixture : public UpdateFixture {
 protected:
  FxFixture() {
    // Both registrations come before any test can load a template that uses these types.
    Pooling::RegisterContentTypes();
    FX::RegisterContentTypes();
    engine::GameObject& services = world.MainScene().CreateObject("Services");
    // The scene object owns both components, so the fixture keeps plain pointers and never deletes
    // them.
    pooler = &services.AddComponent<Pooling::GenericPooler>();
    tracker = &services.AddComponent<Levels::DynamicObjectsHandler>();
  }

  const engine::assets::Template& Load(const std::string& path) {
    engine::assets::LoadReport report;
    const auto* source = assets.Load<engine::assets::Template>("templates/" + path, report);
    EXPECT_FALSE(report.HasErrors()) << report.ToString();
    // The fatal gtest macros cannot be used in a function that returns a value. Throwing ends the
    // running test instead of returning a reference to nothing.
    if (source == nullptr) throw std::runtime_error("no template " + path);
    return *source;
  }
  engine::GameObject& Spawn(const std::string& path) {
    return *engine::assets::Instantiate(Load(path));
  }
  template <class T>
  T& Spawn(const std::string& path) {
    // The component must sit on the root object of the template, as children are not searched.
    return *Spawn(path).GetComponent<T>();
  }
  engine::GameObject& Child(engine::GameObject& root, const std::string& path) {
    // The search goes by the root's name through the whole scene and not from the object itself,
    // so roots used with this helper need names of their own.
    engine::GameObject* found = world.MainScene().Find(root.Name() + "/" + path);
    if (found == nullptr) throw std::runtime_error("no object " + path);
    return *found;
  }

  engine::assets::AssetDatabase assets{FX_CONTENT_DIR, "data/"};
  Pooling::GenericPooler* pooler = nullptr;
  Levels::DynamicObjectsHandler* tracker = nullptr;
};

}  // namespace testing_support
