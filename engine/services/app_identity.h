#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine::services {

// Whether `identifier` is a reverse-domain application identifier: two or more dot-separated
// parts, each of letters, digits and underscores and starting with a letter
// ("com.studio.game"). Only such an identifier goes into an address.
bool IsApplicationIdentifier(std::string_view identifier);

// The store page of the application: "market://details?id=" and the identifier; none for an
// identifier that is not one.
std::optional<std::string> StoreAddress(std::string_view identifier);

}  // namespace engine::services
