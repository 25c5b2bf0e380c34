#include "apps/tools/profile_command.h"

#include <fstream>
#include <iterator>
#include <ostream>

#include "apps/tools/profile_json.h"
#include "engine/services/data_folder.h"
#include "engine/services/safe_save.h"
#include "game/progression/player_data_format.h"
#include "game/progression/player_profile.h"

namespace spellpath_tool {

namespace {

// Asks for the folder at each call, so an override made before the command runs can take effect.
std::filesystem::path DefaultProfile() {
  return engine::services::DataFolder::Persistent() / Profile::PlayerProfile::DirName /
         Profile::PlayerProfile::FileName;
}

int Dump(const std::filesystem::path& path, std::ostream& out, std::ostream& err) {
  std::vector<std::uint8_t> bytes;
  auto status =
      engine::services::RealFileSystem().ReadFile(path, Profile::MaxPlayerDataBytes(), bytes);
  if (!status) {
    // Read failures keep the reader's "at offset" form; a thing that is not a profile file at all
    // is said as it is.
    const bool opened = status.outcome == engine::services::ReadOutcome::NotRegular ||
                        status.outcome == engine::services::ReadOutcome::TooLarge;
    err << "error: " << status.error << (opened ? "" : " at offset 0") << "\n";
    return 1;
  }
  auto record = Profile::DeserializePlayerData(bytes);
  if (!record) {
    err << "error: " << record.Detail().ToString() << "\n";
    return 1;
  }
  out << ProfileToJson(record.Value()).dump(2) << "\n";
  return 0;
}

int Write(const std::filesystem::path& target, const std::filesystem::path& jsonPath,
          std::ostream& err) {
  std::ifstream file(jsonPath);
  if (!file) {
    err << "error: could not open " << jsonPath.string() << "\n";
    return 1;
  }
  // The last argument turns exceptions off, so bad JSON comes back as a discarded value, tested
  // below.
  nlohmann::ordered_json json = nlohmann::ordered_json::parse(file, nullptr, false);
  if (json.is_discarded()) {
    err << "error: " << jsonPath.string() << " is not valid JSON\n";
    return 1;
  }
  auto parsed = ProfileFromJson(json);
  if (!parsed.data) {
    err << "error: " << jsonPath.string() << ": " << parsed.error << "\n";
    return 1;
  }
  // Reached only once the JSON has been read and converted in full, so a bad input file leaves the
  // target untouched.
  auto status = engine::services::SaveFileAtomically(engine::services::RealFileSystem(), target,
                                                     Profile::SerializePlayerData(*parsed.data));
  if (!status) {
    err << "error: " << status.error << "; " << target.string() << " is unchanged\n";
    return 1;
  }
  return 0;
}

}  // namespace

int RunProfileCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (!args.empty() && args[0] == "dump" && args.size() <= 2) {
    return Dump(args.size() == 2 ? std::filesystem::path(args[1]) : DefaultProfile(), out, err);
  }
  if (!args.empty() && args[0] == "write" && (args.size() == 2 || args.size() == 3)) {
    // The target is optional and comes first: with three arguments args[1] is the target and
    // args[2] the JSON, with two args[1] is the JSON.
    return args.size() == 3 ? Write(args[1], args[2], err) : Write(DefaultProfile(), args[1], err);
  }
  err << "usage: spellpath-tool [--data-dir DIR] profile dump [FILE]\n"
         "       spellpath-tool [--data-dir DIR] profile write [OUT] PROFILE.json\n";
  return 2;
}

}  // namespace spellpath_tool
