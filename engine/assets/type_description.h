#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/read_context.h"

namespace engine::assets {

// One field a content file may set: its name as written in the file, its type for messages, and
// how to read a JSON value into it.
struct FieldInfo {
  std::string name;
  std::string typeName;
  std::function<void(void* instance, const Json& value, ReadContext& context)> read;

  // `read`, with what the JSON library throws on a value it cannot convert reported at the
  // field's place instead of ending the load.
  void ReadChecked(void* instance, const Json& value, ReadContext& context) const;
};

// The fields of one type, in the order it describes them.
class TypeInfo {
 public:
  std::vector<FieldInfo> fields;

  const FieldInfo* Find(std::string_view name) const;
  std::vector<std::string> Names() const;

  // Reads a JSON object of named fields into `instance` (which must be of the described type):
  // an unknown field or a bad value is reported, every other field is read. Members of a nested
  // record show as "outer.inner" in messages.
  void ReadFields(void* instance, const Json& object, ReadContext& context, bool nested) const;
};

template <class T>
class TypeDescription;

// A type that lists its content fields with `static void Describe(TypeDescription<T>&)`, beside
// its class.
template <class T>
concept Described = requires(TypeDescription<T>& d) {
  T::Describe(d);
};

template <class T>
const TypeInfo& DescriptionOf();

template <class T>
struct FieldCodec;

template <class T>
class TypeDescription {
 public:
  explicit TypeDescription(TypeInfo& info) : info_(&info) {}

  // A field stored in `member`. Its kind follows from the member's C++ type (see field_codec.h);
  // its default is whatever the type's constructor leaves there.
  template <class M, class C>
  requires std::is_base_of_v<C, T> TypeDescription& Field(std::string name, M C::*member) {
    info_->fields.push_back({std::move(name), FieldCodec<M>::Name(),
                             [member](void* instance, const Json& value, ReadContext& context) {
                               T& self = *static_cast<T*>(instance);
                               FieldCodec<M>::Read(value, static_cast<C&>(self).*member, context);
                             }});
    return *this;
  }

  // A field stored in a member of the record `outer`: the file names it flat, the class groups
  // it with related values.
  template <class A, class M, class C>
  requires std::is_base_of_v<C, T> TypeDescription& Field(std::string name, A C::*outer,
                                                          M A::*inner) {
    info_->fields.push_back(
        {std::move(name), FieldCodec<M>::Name(),
         [outer, inner](void* instance, const Json& value, ReadContext& context) {
           T& self = *static_cast<T*>(instance);
           FieldCodec<M>::Read(value, (static_cast<C&>(self).*outer).*inner, context);
         }});
    return *this;
  }

  // A field whose value must also pass `check`, which returns what is wrong with a value (empty
  // when nothing is): such a value is reported at the field and the member keeps what it held.
  // For numbers that become sizes, counts and amounts (see InRange), and lists whose elements
  // refer to one another.
  template <class M, class C>
  requires std::is_base_of_v<C, T> TypeDescription& Field(
      std::string name, M C::*member,
      std::type_identity_t<std::function<std::string(const M&)>> check) {
    info_->fields.push_back({std::move(name), FieldCodec<M>::Name(),
                             [member, check = std::move(check)](void* instance, const Json& value,
                                                                ReadContext& context) {
                               M& stored = static_cast<C&>(*static_cast<T*>(instance)).*member;
                               M read = stored;
                               const std::size_t before = context.ErrorCount();
                               FieldCodec<M>::Read(value, read, context);
                               if (context.ErrorCount() != before) return;
                               if (std::string problem = check(read); !problem.empty()) {
                                 context.Error(std::move(problem));
                                 return;
                               }
                               stored = std::move(read);
                             }});
    return *this;
  }

  // Every field of a base type that describes its own.
  template <class B>
  requires std::is_base_of_v<B, T> && Described<B> TypeDescription& Inherit() {
    for (const FieldInfo& base : DescriptionOf<B>().fields) {
      info_->fields.push_back(
          {base.name, base.typeName,
           [read = base.read](void* instance, const Json& value, ReadContext& context) {
             read(static_cast<B*>(static_cast<T*>(instance)), value, context);
           }});
    }
    return *this;
  }

 private:
  TypeInfo* info_;
};

// A check for Field: the number lies from `min` to `max` (NaN never does).
template <class M>
requires std::is_arithmetic_v<M> std::function<std::string(const M&)> InRange(M min, M max) {
  return [min, max](const M& value) -> std::string {
    if (value >= min && value <= max) return {};
    return "expected a value from " + Json(min).dump() + " to " + Json(max).dump() + ", found " +
           Json(value).dump();
  };
}

template <class T>
const TypeInfo& DescriptionOf() {
  static const TypeInfo info = [] {
    TypeInfo built;
    if constexpr (Described<T>) {
      TypeDescription<T> description(built);
      T::Describe(description);
    }
    return built;
  }();
  return info;
}

}  // namespace engine::assets
