#pragma once

#include <cstdint>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "engine/assets/diagnostic.h"

namespace engine {
class GameObject;
}

namespace engine::assets {

using Json = nlohmann::json;
class AssetDatabase;

// Where a load is and where its problems go: the file, the JSON pointer, the object, component
// and field being read, how local object ids resolve, and where assets come from.
class ReadContext {
 public:
  using Resolver = std::function<GameObject*(std::int64_t id)>;

  ReadContext(LoadReport& report, std::string file, std::string_view text, AssetDatabase* assets)
      : report_(&report), file_(std::move(file)), text_(text), assets_(assets) {}

  // Enters a member or element for as long as it lives: the pointer gains `token`, the field's
  // display name gains `fieldSuffix` ("_enemies", "[1]", ".x").
  class Place {
   public:
    Place(ReadContext& context, std::string_view token, std::string_view fieldSuffix);
    Place(ReadContext& context, std::size_t index);
    Place(const Place&) = delete;
    Place& operator=(const Place&) = delete;
    ~Place();

   private:
    ReadContext& context_;
    std::size_t pointerSize_;
    std::size_t fieldSize_;
  };

  void SetObjectPath(std::string path) { objectPath_ = std::move(path); }
  void SetComponent(std::string name) { component_ = std::move(name); }
  void SetResolver(Resolver resolver) { resolver_ = std::move(resolver); }
  // Jumps to a place of the file (for reading values collected earlier).
  void SetPointer(std::string pointer) { pointer_ = std::move(pointer); }
  void SetField(std::string field) { field_ = std::move(field); }

  void Error(std::string message, std::string hint = {});
  // "expected <expected>, found <what the JSON holds>".
  void Mismatch(std::string_view expected, const Json& found);

  GameObject* ResolveObject(std::int64_t id) const { return resolver_ ? resolver_(id) : nullptr; }
  bool CanResolveObjects() const noexcept { return static_cast<bool>(resolver_); }
  AssetDatabase* Assets() const noexcept { return assets_; }
  const std::string& File() const noexcept { return file_; }
  const std::string& Pointer() const noexcept { return pointer_; }
  std::size_t ErrorCount() const noexcept { return errors_; }
  LoadReport& Report() noexcept { return *report_; }

 private:
  LoadReport* report_;
  std::string file_;
  std::string_view text_;
  AssetDatabase* assets_;
  Resolver resolver_;
  std::string pointer_;
  std::string field_;
  std::string objectPath_;
  std::string component_;
  std::size_t errors_ = 0;
};

// "the string \"abc\"", "the number 2.5", "an array of 3 values", "an object", "null".
std::string DescribeJson(const Json& value);

}  // namespace engine::assets
