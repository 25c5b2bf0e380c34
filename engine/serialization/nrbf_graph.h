#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/serialization/nrbf_format.h"

namespace engine::serialization {

// The declared type of a class member or an array's elements.
struct TypeInfo {
  BinaryType binaryType = BinaryType::Object;
  PrimitiveType primitive = PrimitiveType::None;  // Primitive and PrimitiveArray
  std::string_view className;                     // SystemClass and Class
  std::int32_t libraryId = 0;                     // Class
};

struct MemberInfo {
  std::string_view name;
  TypeInfo type;
};

// The metadata of a class record; a later record of the same class refers to it by id. Its
// members are a run of the graph's one member table (Graph::Members).
struct ClassInfo {
  std::string_view name;
  std::int32_t libraryId = 0;  // 0 for the runtime's own classes
  std::uint32_t firstMember = 0;
  std::uint32_t memberCount = 0;
};

enum class ValueKind : std::uint8_t { Null, Primitive, Reference };

// One member or array element. Primitives hold their bits (integers sign- or zero-extended,
// floating point as their IEEE bits, Char and Decimal as text); references hold the object id.
struct Value {
  ValueKind kind = ValueKind::Null;
  PrimitiveType primitive = PrimitiveType::None;
  std::uint32_t offset = 0;  // where the value starts in the stream
  std::uint64_t data = 0;

  bool IsNull() const { return kind == ValueKind::Null; }
  bool IsReference() const { return kind == ValueKind::Reference; }
  std::int32_t ReferenceId() const { return static_cast<std::int32_t>(data); }
  bool Bool() const { return data != 0; }
  std::int64_t Int() const { return static_cast<std::int64_t>(data); }
};

enum class ObjectKind : std::uint8_t { Class, String, Array };

struct Object {
  ObjectKind kind = ObjectKind::Class;
  std::int32_t id = 0;
  std::uint32_t offset = 0;      // where the record starts
  std::uint32_t classIndex = 0;  // Class: index into Graph::Classes()
  TypeInfo elementType;          // Array
  std::string_view text;         // String
  std::uint32_t firstValue = 0;  // Class members or Array elements
  std::uint32_t valueCount = 0;
};

// A whole stream, read: every object by id, the root, and the libraries. Names and strings are
// views into the bytes that were read, which must outlive the graph.
class Graph {
 public:
  const Object& Root() const { return objects_[rootIndex_]; }
  // The object with this id, or nullptr.
  const Object* Find(std::int32_t id) const {
    if (!dense_.empty()) {
      auto slot = static_cast<std::int64_t>(id) - lowestId_;
      if (slot < 0 || slot >= static_cast<std::int64_t>(dense_.size())) return nullptr;
      std::uint32_t index = dense_[static_cast<std::size_t>(slot)];
      return index == kNoObject ? nullptr : &objects_[index];
    }
    return FindSparse(id);
  }
  const ClassInfo& ClassOf(const Object& object) const { return classes_[object.classIndex]; }
  std::span<const MemberInfo> Members(const ClassInfo& info) const {
    return {members_.data() + info.firstMember, info.memberCount};
  }
  std::span<const Value> Values(const Object& object) const {
    return {values_.data() + object.firstValue, object.valueCount};
  }
  // Text of a Char or Decimal primitive.
  std::string_view Text(const Value& value) const;
  std::span<const Object> Objects() const { return objects_; }
  std::span<const ClassInfo> Classes() const { return classes_; }
  // The name a library record gave this id, or empty.
  std::string_view LibraryName(std::int32_t id) const;

 private:
  friend class GraphBuilder;
  static constexpr std::uint32_t kNoObject = 0xFFFFFFFFu;

  const Object* FindSparse(std::int32_t id) const;

  std::span<const std::uint8_t> bytes_;
  std::vector<Object> objects_;
  std::vector<Value> values_;
  std::vector<ClassInfo> classes_;
  std::vector<MemberInfo> members_;
  // Object indices by id: a table from the lowest id when ids are dense (as writers make them),
  // else (id, index) pairs sorted by id.
  std::vector<std::uint32_t> dense_;
  std::int32_t lowestId_ = 0;
  std::vector<std::pair<std::int32_t, std::uint32_t>> byId_;
  std::vector<std::pair<std::int32_t, std::string_view>> libraries_;
  std::uint32_t rootIndex_ = 0;
};

}  // namespace engine::serialization
