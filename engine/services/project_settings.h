#pragma once

#include <optional>
#include <string>

#include "engine/assets/asset.h"
#include "engine/assets/describe.h"

namespace engine::services {

// The project's identity: config/project_settings.json. Its application identifier names the
// game in the store; the validator refuses one that is not a reverse-domain identifier, and the
// game then opens no store page.
class ProjectSettings final : public assets::Asset {
 public:
  static constexpr const char* kPath = "config/project_settings.json";
  static void Describe(assets::TypeDescription<ProjectSettings>& d);

  const std::string& ApplicationIdentifier() const noexcept { return applicationIdentifier_; }
  // What is wrong with the settings; empty when nothing is.
  std::string Problem() const;
  // The store page of the game; none (logged) when the identifier is not one.
  std::optional<std::string> StoreAddress() const;

 private:
  std::string applicationIdentifier_;
};

void RegisterContentTypes();

}  // namespace engine::services
