#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/blueprint.h"
#include "engine/assets/diagnostic.h"

namespace engine::assets {

// The content folder and every asset loaded from it. An asset is loaded once, on first use, and
// shared from then on; one that fails to load is reported once and reads as missing.
//
// Asset files are JSON: a configuration asset is {"type": "LevelData", "fields": {...}}, a
// template is {"root": {...}}. Paths are relative to the content folder and never leave it.
class AssetDatabase {
 public:
  // `display` is what messages put before a path ("assets/").
  explicit AssetDatabase(std::filesystem::path root, std::string display = "assets/");
  AssetDatabase(const AssetDatabase&) = delete;
  AssetDatabase& operator=(const AssetDatabase&) = delete;
  ~AssetDatabase();

  // The game's content: the folder named by $SPELLPATH_ASSETS, else the one it was built with.
  static AssetDatabase& Default();

  const std::filesystem::path& Root() const noexcept { return root_; }
  std::string Display(std::string_view path) const { return display_ + std::string(path); }

  // The asset at `path`, loaded now if need be; null (reported) if it cannot be.
  const Asset* Load(std::string_view path, LoadReport& report);
  template <class A>
  const A* Load(std::string_view path, LoadReport& report) {
    return dynamic_cast<const A*>(Load(path, report));
  }

  // A JSON file read and parsed, for scenes; null (reported) if it cannot be.
  std::shared_ptr<const SourceFile> ReadSource(std::string_view path, LoadReport& report) const;

  // Asked between the objects of a load: true ends the load there, reported as failed, so that
  // a termination request is heard even during a long load.
  void SetStopRequest(std::function<bool()> stopRequested) {
    stopRequested_ = std::move(stopRequested);
  }
  bool StopRequested() const { return stopRequested_ && stopRequested_(); }

  // Every file below `folder` ("" for all) whose name ends in `extension`, sorted.
  std::vector<std::string> ListFiles(std::string_view folder, std::string_view extension) const;

 private:
  struct Entry {
    std::unique_ptr<Asset> asset;  // null once it failed
    bool failed = false;
  };

  std::unique_ptr<Asset> Read(const std::string& path, LoadReport& report);

  std::filesystem::path root_;
  std::string display_;
  std::map<std::string, Entry, std::less<>> entries_;
  std::function<bool()> stopRequested_;
};

// Checks that a content path is relative, uses '/' and stays inside the folder; the reason if not.
std::string CheckAssetPath(std::string_view path);

}  // namespace engine::assets
