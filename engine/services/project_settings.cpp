#include "engine/services/project_settings.h"

#include "engine/assets/type_registry.h"
#include "engine/core/log.h"
#include "engine/services/app_identity.h"

namespace engine::services {

void ProjectSettings::Describe(assets::TypeDescription<ProjectSettings>& d) {
  d.Field("applicationIdentifier", &ProjectSettings::applicationIdentifier_);
}

std::string ProjectSettings::Problem() const {
  if (IsApplicationIdentifier(applicationIdentifier_)) return {};
  return "the application identifier \"" + applicationIdentifier_ +
         "\" is not a reverse-domain identifier (dot-separated parts of letters, digits and "
         "underscores, each starting with a letter, such as \"com.studio.game\")";
}

std::optional<std::string> ProjectSettings::StoreAddress() const {
  std::optional<std::string> address = services::StoreAddress(applicationIdentifier_);
  if (!address)
    Log::Warning("ProjectSettings:: " + AssetPath() + ": " + Problem() +
                 "; no store page is opened.");
  return address;
}

void RegisterContentTypes() {
  assets::TypeRegistry::Global().AddAsset<ProjectSettings>("ProjectSettings");
}

}  // namespace engine::services
