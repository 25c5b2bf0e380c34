#include "game/progression/detail/profile_checks.h"

#include <algorithm>

namespace Profile::detail {

engine::serialization::ReadLimits ProfileLimits() {
  engine::serialization::ReadLimits limits;
  limits.allowClass = IsKnownClass;
  return limits;
}

bool IsClassType(const engine::serialization::TypeInfo& type) {
  return type.binaryType == BinaryType::Class || type.binaryType == BinaryType::SystemClass;
}

bool Matches(const engine::serialization::TypeInfo& type, MemberKind kind) {
  switch (kind) {
    case MemberKind::Int32:
      return type.binaryType == BinaryType::Primitive && type.primitive == PrimitiveType::Int32;
    case MemberKind::Int64:
      return type.binaryType == BinaryType::Primitive && type.primitive == PrimitiveType::Int64;
    case MemberKind::Bool:
      return type.binaryType == BinaryType::Primitive && type.primitive == PrimitiveType::Boolean;
    case MemberKind::String:
      return type.binaryType == BinaryType::String;
    case MemberKind::StringArray:
      return type.binaryType == BinaryType::StringArray;
    case MemberKind::Record:
      return IsClassType(type);
  }
  return false;
}

std::optional<std::string_view> RepeatedId(HashedIds& ids) {
  std::sort(ids.begin(), ids.end());
  auto repeat = std::adjacent_find(ids.begin(), ids.end());
  if (repeat == ids.end()) return std::nullopt;
  return repeat->second;
}

}  // namespace Profile::detail
