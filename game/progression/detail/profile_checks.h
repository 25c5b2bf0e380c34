#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/serialization/nrbf_graph.h"
#include "engine/serialization/nrbf_records.h"
#include "game/progression/detail/profile_layout.h"

// Checks both of the profile's readers make.
namespace Profile::detail {

// The general bounds, with only the profile's classes allowed.
engine::serialization::ReadLimits ProfileLimits();

bool IsClassType(const engine::serialization::TypeInfo& type);
// True when a member recorded with `type` can hold a member of `kind`.
bool Matches(const engine::serialization::TypeInfo& type, MemberKind kind);

// An id that `ids` holds twice, if any. Ids are told apart by a key made from their length and
// ends, as hand and skin ids differ, and by their whole text only where two keys are equal.
// `keys` is room to work in.
std::optional<std::string_view> RepeatedId(std::span<const std::string> ids,
                                           std::vector<std::uint64_t>& keys);

}  // namespace Profile::detail
