#pragma once

#include <string>

namespace engine::assets {

// A configuration asset: a typed record loaded once from its file and shared by reference (fields
// hold `const T*`). Assets live as long as their database.
class Asset {
 public:
  Asset() = default;
  Asset(const Asset&) = delete;
  Asset& operator=(const Asset&) = delete;
  virtual ~Asset() = default;

  // Path under the content folder, "config/levels/level_01.json".
  const std::string& AssetPath() const noexcept { return path_; }
  // The file's name without folders and extension, "level_01".
  std::string AssetName() const;

 private:
  friend class AssetDatabase;
  std::string path_;
};

}  // namespace engine::assets
