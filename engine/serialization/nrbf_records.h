#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory_resource>
#include <optional>
#include <span>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/serialization/detail/byte_reader.h"
#include "engine/serialization/nrbf_graph.h"

namespace engine::serialization {

// Bounds for reading untrusted streams. Every count is checked against these and against the
// bytes left before anything is allocated.
struct ReadLimits {
  std::size_t maxInputBytes = std::size_t{16} << 20;
  std::size_t maxStringBytes = std::size_t{1} << 16;
  std::size_t maxMembers = 1024;
  std::size_t maxArrayLength = std::size_t{1} << 20;
  // How deep records may nest inside one another's members or elements.
  int maxDepth = 16;
  // The class names that may occur; a stream naming any other class is rejected. Empty: any.
  std::function<bool(std::string_view className)> allowClass;
};

// The parts of MS-NRBF records, each read and checked where it starts: the header, libraries,
// object ids, class metadata, member types and primitive values. The whole-stream reader builds
// on it, and so can a reader that maps records of known classes straight into its own types.
// Failures are kept as the byte cursor keeps them: the first one, with its offset.
class RecordReader : public detail::ByteReader {
 public:
  RecordReader(std::span<const std::uint8_t> bytes, const ReadLimits& limits)
      : ByteReader(bytes), limits_(limits) {}
  RecordReader(const RecordReader&) = delete;
  RecordReader& operator=(const RecordReader&) = delete;

  const ReadLimits& Limits() const { return limits_; }

  // The 17 bytes every stream starts with.
  void ReadHeader();
  // A record type that cannot stand at `start`.
  void RejectRecord(RecordType type, std::size_t start);
  // A library record after its type byte; its id and name, unless it failed.
  std::optional<std::pair<std::int32_t, std::string_view>> ReadLibrary(std::size_t start);
  bool LibraryKnown(std::int32_t id) const { return libraryIds_.contains(id); }
  // The id of a new object, which may not be 0.
  std::int32_t ObjectId(std::size_t start) {
    std::int32_t id = I32();
    if (id == 0 && Ok()) FailAt(start, "object id 0 is not valid");
    return id;
  }
  // The metadata of a class record (4 or 5) after its id; its members are appended to `members`.
  std::optional<ClassInfo> ReadClassInfo(RecordType type, std::size_t start,
                                         std::vector<MemberInfo>& members);
  // The detail that follows a member or element type code, into `info`.
  void ReadTypeDetail(BinaryType type, std::size_t at, TypeInfo& info);
  // A primitive of `type` into `value`; false once the stream has failed.
  bool ReadPrimitive(PrimitiveType type, Value& value);

 private:
  // The messages of the rejections above, kept apart so that the paths that read stay small.
  void Unknown(std::size_t at, std::string_view what, int code);
  void UndeclaredLibrary(std::size_t at, std::string_view what, std::string_view name,
                         std::int32_t library);
  bool BadBool(std::size_t at, std::uint64_t byte);

  const ReadLimits& limits_;
  // The library ids of one stream live in a buffer of the reader's own, which holds a few
  // without touching the heap.
  std::array<std::byte, 512> scratch_;
  std::pmr::monotonic_buffer_resource arena_{scratch_.data(), scratch_.size()};
  std::pmr::unordered_set<std::int32_t> libraryIds_{&arena_};
};

}  // namespace engine::serialization
