#include "engine/serialization/nrbf_reader.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/serialization/detail/byte_reader.h"

namespace engine::serialization {

namespace {

std::string Quoted(std::string_view text) {
  std::string out = "\"";
  out += text;
  out += '"';
  return out;
}

bool IsPrimitiveCode(std::uint8_t code) {
  return (code >= 1 && code <= 3) || (code >= 5 && code <= 16);
}

bool IsArrayType(BinaryType type) {
  return type == BinaryType::ObjectArray || type == BinaryType::StringArray ||
         type == BinaryType::PrimitiveArray;
}

}  // namespace

// Turns records into a Graph. Member and element slots are reserved before a record's values are
// read, so nested records append their own values after them.
class GraphBuilder {
 public:
  GraphBuilder(std::span<const std::uint8_t> bytes, const ReadLimits& limits)
      : in_(bytes), limits_(limits) {
    graph_.bytes_ = bytes;
  }

  Result<Graph> Run() {
    if (in_.Bytes().size() > limits_.maxInputBytes) {
      return Error{"stream of " + std::to_string(in_.Bytes().size()) +
                       " bytes is larger than the limit of " +
                       std::to_string(limits_.maxInputBytes),
                   0};
    }
    // Every value takes at least a byte and every object a few; a small profile holds about one
    // value per 8 bytes and one object per 20, so this saves most regrowth.
    graph_.values_.reserve(in_.Bytes().size() / 8);
    graph_.objects_.reserve(in_.Bytes().size() / 20);
    ReadHeader();
    bool ended = false;
    while (in_.Ok() && !ended) {
      if (in_.Remaining() == 0) {
        in_.Fail("stream ends without a message end record");
        break;
      }
      std::size_t start = in_.Offset();
      auto type = static_cast<RecordType>(in_.U8());
      switch (type) {
        case RecordType::MessageEnd:
          ended = true;
          break;
        case RecordType::BinaryLibrary:
          ReadLibrary(start);
          break;
        case RecordType::ClassWithId:
        case RecordType::SystemClassWithMembersAndTypes:
        case RecordType::ClassWithMembersAndTypes:
          ReadClass(type, start, 0);
          break;
        case RecordType::BinaryObjectString:
          ReadString(start);
          break;
        case RecordType::BinaryArray:
        case RecordType::ArraySinglePrimitive:
        case RecordType::ArraySingleObject:
        case RecordType::ArraySingleString:
          ReadArray(type, start, 0);
          break;
        default:
          RejectRecord(type, start);
          break;
      }
    }
    if (in_.Ok() && in_.Remaining() > 0) {
      in_.Fail(std::to_string(in_.Remaining()) + " bytes follow the message end record");
    }
    if (in_.Ok()) IndexAndResolve();
    if (!in_.Ok()) return *in_.Failure();
    return std::move(graph_);
  }

 private:
  void ReadHeader() {
    if (in_.Remaining() < sizeof(kStandardHeader)) {
      in_.Fail("stream is too short for the header");
      return;
    }
    for (std::size_t i = 0; i < sizeof(kStandardHeader); ++i) {
      if (in_.Bytes()[i] != kStandardHeader[i]) {
        in_.FailAt(i, "header differs from the standard one");
        return;
      }
    }
    in_.Skip(sizeof(kStandardHeader));
  }

  void RejectRecord(RecordType type, std::size_t start) {
    auto code = static_cast<int>(type);
    switch (type) {
      case RecordType::SystemClassWithMembers:
      case RecordType::ClassWithMembers:
        in_.FailAt(start, "class record without member types (" + std::to_string(code) +
                              ") is not supported");
        return;
      case RecordType::MethodCall:
      case RecordType::MethodReturn:
        in_.FailAt(start, "method call records are not supported");
        return;
      case RecordType::SerializedStreamHeader:
        in_.FailAt(start, "a second header record");
        return;
      case RecordType::ClassWithId:
      case RecordType::SystemClassWithMembersAndTypes:
      case RecordType::ClassWithMembersAndTypes:
      case RecordType::BinaryObjectString:
      case RecordType::BinaryArray:
      case RecordType::MemberPrimitiveTyped:
      case RecordType::MemberReference:
      case RecordType::ObjectNull:
      case RecordType::MessageEnd:
      case RecordType::BinaryLibrary:
      case RecordType::ObjectNullMultiple256:
      case RecordType::ObjectNullMultiple:
      case RecordType::ArraySinglePrimitive:
      case RecordType::ArraySingleObject:
      case RecordType::ArraySingleString:
        in_.FailAt(start, "record type " + std::to_string(code) + " is not expected here");
        return;
    }
    in_.FailAt(start, "unknown record type " + std::to_string(code));
  }

  void ReadLibrary(std::size_t start) {
    std::int32_t id = in_.I32();
    std::string_view name = in_.String(limits_.maxStringBytes);
    if (!in_.Ok()) return;
    for (const auto& library : graph_.libraries_) {
      if (library.first == id) {
        in_.FailAt(start, "library id " + std::to_string(id) + " is declared twice");
        return;
      }
    }
    graph_.libraries_.emplace_back(id, name);
  }

  bool LibraryKnown(std::int32_t id) const {
    return std::any_of(graph_.libraries_.begin(), graph_.libraries_.end(),
                       [id](const auto& library) { return library.first == id; });
  }

  void CheckObjectId(std::int32_t id, std::size_t start) {
    if (in_.Ok() && id == 0) in_.FailAt(start, "object id 0 is not valid");
  }

  Object& AddObject(ObjectKind kind, std::int32_t id, std::size_t start) {
    Object& object = graph_.objects_.emplace_back();
    object.kind = kind;
    object.id = id;
    object.offset = static_cast<std::uint32_t>(start);
    return object;
  }

  // Reserves `count` value slots, within what a stream of this size can hold.
  bool ReserveValues(std::size_t count, std::size_t start, std::uint32_t& first) {
    std::size_t budget = std::max<std::size_t>(in_.Bytes().size(), 4096);
    if (count > budget - std::min(budget, graph_.values_.size())) {
      in_.FailAt(start, "more values than a stream of this size can hold");
      return false;
    }
    first = static_cast<std::uint32_t>(graph_.values_.size());
    graph_.values_.resize(graph_.values_.size() + count);
    return true;
  }

  TypeInfo ReadTypeDetail(BinaryType type, std::size_t at) {
    TypeInfo info;
    info.binaryType = type;
    switch (type) {
      case BinaryType::Primitive:
      case BinaryType::PrimitiveArray: {
        std::uint8_t code = in_.U8();
        if (in_.Ok() && !IsPrimitiveCode(code)) {
          in_.FailAt(at, "unknown primitive type " + std::to_string(code));
        }
        info.primitive = static_cast<PrimitiveType>(code);
        break;
      }
      case BinaryType::SystemClass:
        info.className = in_.String(limits_.maxStringBytes);
        break;
      case BinaryType::Class:
        info.className = in_.String(limits_.maxStringBytes);
        info.libraryId = in_.I32();
        if (in_.Ok() && !LibraryKnown(info.libraryId)) {
          in_.FailAt(at, "type " + Quoted(info.className) + " refers to library " +
                             std::to_string(info.libraryId) + ", which is not declared");
        }
        break;
      case BinaryType::String:
      case BinaryType::Object:
      case BinaryType::ObjectArray:
      case BinaryType::StringArray:
        break;
      default:
        in_.FailAt(at, "unknown member type " + std::to_string(static_cast<int>(type)));
        break;
    }
    return info;
  }

  // Class records: 1 reuses the metadata of an earlier record, 4 and 5 bring their own.
  std::int32_t ReadClass(RecordType type, std::size_t start, int depth) {
    std::int32_t id = in_.I32();
    CheckObjectId(id, start);
    std::uint32_t classIndex = 0;
    if (type == RecordType::ClassWithId) {
      std::int32_t metadataId = in_.I32();
      if (!in_.Ok()) return 0;
      // The elements of an array name one metadata after another: remember the last.
      if (!lastMetadata_ || metadataId != lastMetadata_->first) {
        auto it = metadata_.find(metadataId);
        if (it == metadata_.end()) {
          in_.FailAt(start, "class record refers to metadata of object " +
                                std::to_string(metadataId) + ", which has none");
          return 0;
        }
        lastMetadata_ = *it;
      }
      classIndex = lastMetadata_->second;
    } else {
      classIndex = ReadClassInfo(type, start);
      if (!in_.Ok()) return 0;
      metadata_.emplace(id, classIndex);
    }
    std::size_t memberCount = graph_.classes_[classIndex].members.size();
    std::uint32_t first = 0;
    if (!ReserveValues(memberCount, start, first)) return 0;
    Object& object = AddObject(ObjectKind::Class, id, start);
    object.classIndex = classIndex;
    object.firstValue = first;
    object.valueCount = static_cast<std::uint32_t>(memberCount);
    for (std::size_t i = 0; i < memberCount && in_.Ok(); ++i) {
      // Copied: reading nested records may add classes and move the vector.
      TypeInfo declared = graph_.classes_[classIndex].members[i].type;
      ReadSlot(declared, depth, first + static_cast<std::uint32_t>(i), 1, false);
    }
    return id;
  }

  std::uint32_t ReadClassInfo(RecordType type, std::size_t start) {
    ClassInfo info;
    info.name = in_.String(limits_.maxStringBytes);
    std::int32_t count = in_.I32();
    if (!in_.Ok()) return 0;
    // Each member needs at least a name byte and a type byte.
    if (count < 0 || static_cast<std::size_t>(count) > limits_.maxMembers ||
        static_cast<std::size_t>(count) > in_.Remaining() / 2) {
      in_.FailAt(start, "class " + Quoted(info.name) + " has a member count of " +
                            std::to_string(count) + ", more than the stream can hold");
      return 0;
    }
    if (limits_.allowClass && !limits_.allowClass(info.name)) {
      in_.FailAt(start, "class " + Quoted(info.name) + " is not allowed here");
      return 0;
    }
    info.members.resize(static_cast<std::size_t>(count));
    for (auto& member : info.members)
      member.name = in_.String(limits_.maxStringBytes);
    for (auto& member : info.members) {
      std::size_t at = in_.Offset();
      auto code = static_cast<BinaryType>(in_.U8());
      if (in_.Ok() && static_cast<std::uint8_t>(code) > 7) {
        in_.FailAt(at, "unknown member type " + std::to_string(static_cast<int>(code)));
      }
      member.type.binaryType = code;
    }
    for (auto& member : info.members) {
      member.type = ReadTypeDetail(member.type.binaryType, in_.Offset());
    }
    if (type == RecordType::ClassWithMembersAndTypes) {
      std::size_t at = in_.Offset();
      info.libraryId = in_.I32();
      if (in_.Ok() && !LibraryKnown(info.libraryId)) {
        in_.FailAt(at, "class " + Quoted(info.name) + " refers to library " +
                           std::to_string(info.libraryId) + ", which is not declared");
      }
    }
    if (!in_.Ok()) return 0;
    graph_.classes_.push_back(std::move(info));
    return static_cast<std::uint32_t>(graph_.classes_.size() - 1);
  }

  std::int32_t ReadString(std::size_t start) {
    std::int32_t id = in_.I32();
    CheckObjectId(id, start);
    std::string_view text = in_.String(limits_.maxStringBytes);
    if (!in_.Ok()) return 0;
    AddObject(ObjectKind::String, id, start).text = text;
    return id;
  }

  std::int32_t ReadArray(RecordType type, std::size_t start, int depth) {
    std::int32_t id = in_.I32();
    CheckObjectId(id, start);
    TypeInfo element;
    std::int32_t length = 0;
    if (type == RecordType::BinaryArray) {
      std::uint8_t shape = in_.U8();
      std::int32_t rank = in_.I32();
      if (in_.Ok() && (shape != 0 || rank != 1)) {
        in_.FailAt(start, "only single-dimension arrays are supported (shape " +
                              std::to_string(shape) + ", rank " + std::to_string(rank) + ")");
      }
      length = in_.I32();
      std::size_t at = in_.Offset();
      auto code = static_cast<BinaryType>(in_.U8());
      if (in_.Ok() && static_cast<std::uint8_t>(code) > 7) {
        in_.FailAt(at, "unknown element type " + std::to_string(static_cast<int>(code)));
      }
      element = ReadTypeDetail(code, at);
    } else {
      length = in_.I32();
      if (type == RecordType::ArraySinglePrimitive) {
        element = ReadTypeDetail(BinaryType::Primitive, in_.Offset());
      } else {
        element.binaryType =
            type == RecordType::ArraySingleString ? BinaryType::String : BinaryType::Object;
      }
    }
    if (!in_.Ok()) return 0;
    if (length < 0 || static_cast<std::size_t>(length) > limits_.maxArrayLength) {
      in_.FailAt(start, "array length " + std::to_string(length) + " is out of range");
      return 0;
    }
    if (element.binaryType == BinaryType::Primitive) {
      int size = FixedSize(element.primitive);
      std::size_t needed =
          static_cast<std::size_t>(length) * static_cast<std::size_t>(std::max(size, 1));
      if (needed > in_.Remaining()) {
        in_.FailAt(start, "array of " + std::to_string(length) + " elements is longer than the " +
                              std::to_string(in_.Remaining()) + " bytes left");
        return 0;
      }
    }
    std::uint32_t first = 0;
    if (!ReserveValues(static_cast<std::size_t>(length), start, first)) return 0;
    Object& object = AddObject(ObjectKind::Array, id, start);
    object.elementType = element;
    object.firstValue = first;
    object.valueCount = static_cast<std::uint32_t>(length);
    std::uint32_t i = 0;
    while (i < static_cast<std::uint32_t>(length) && in_.Ok()) {
      i += ReadSlot(element, depth, first + i, static_cast<std::uint32_t>(length) - i, true);
    }
    return id;
  }

  Value ReadPrimitive(PrimitiveType type, std::size_t at) {
    Value value;
    value.kind = ValueKind::Primitive;
    value.primitive = type;
    value.offset = static_cast<std::uint32_t>(at);
    switch (type) {
      case PrimitiveType::Boolean: {
        std::uint8_t byte = in_.U8();
        if (in_.Ok() && byte > 1) {
          in_.FailAt(at, "bool byte is " + std::to_string(byte) + ", not 0 or 1");
        }
        value.data = byte;
        break;
      }
      case PrimitiveType::Byte:
        value.data = in_.U8();
        break;
      case PrimitiveType::SByte:
        value.data =
            static_cast<std::uint64_t>(static_cast<std::int64_t>(in_.Fixed<std::int8_t>()));
        break;
      case PrimitiveType::Int16:
        value.data =
            static_cast<std::uint64_t>(static_cast<std::int64_t>(in_.Fixed<std::int16_t>()));
        break;
      case PrimitiveType::UInt16:
        value.data = in_.Fixed<std::uint16_t>();
        break;
      case PrimitiveType::Int32:
        value.data = static_cast<std::uint64_t>(static_cast<std::int64_t>(in_.I32()));
        break;
      case PrimitiveType::UInt32:
      case PrimitiveType::Single:
        value.data = in_.Fixed<std::uint32_t>();
        break;
      case PrimitiveType::Int64:
      case PrimitiveType::UInt64:
      case PrimitiveType::Double:
      case PrimitiveType::TimeSpan:
      case PrimitiveType::DateTime:
        value.data = in_.Fixed<std::uint64_t>();
        break;
      case PrimitiveType::Char:
      case PrimitiveType::Decimal: {
        std::string_view text =
            type == PrimitiveType::Char ? in_.Utf8Char() : in_.String(limits_.maxStringBytes);
        auto start = static_cast<std::uint64_t>(reinterpret_cast<const std::uint8_t*>(text.data()) -
                                                in_.Bytes().data());
        value.data = (start << 32) | text.size();
        break;
      }
      case PrimitiveType::None:
        in_.FailAt(at, "unknown primitive type 0");
        break;
    }
    return value;
  }

  // Reads the value at one member or element slot and returns how many slots it filled (a run
  // of nulls fills several), or 0 once the stream has failed.
  std::uint32_t ReadSlot(const TypeInfo& declared, int depth, std::uint32_t slot,
                         std::uint32_t slotsLeft, bool inArray) {
    std::size_t start = in_.Offset();
    if (declared.binaryType == BinaryType::Primitive) {
      Value value = ReadPrimitive(declared.primitive, start);
      graph_.values_[slot] = value;
      return in_.Ok() ? 1 : 0;
    }
    auto type = static_cast<RecordType>(in_.U8());
    while (in_.Ok() && type == RecordType::BinaryLibrary) {
      ReadLibrary(start);
      start = in_.Offset();
      type = static_cast<RecordType>(in_.U8());
    }
    if (!in_.Ok()) return 0;
    Value value;
    value.offset = static_cast<std::uint32_t>(start);
    auto reference = [&](std::int32_t id) {
      value.kind = ValueKind::Reference;
      value.data = static_cast<std::uint32_t>(id);
    };
    auto wrongRecord = [&](std::string_view what) {
      in_.FailAt(start, std::string(what) + " where a " +
                            std::string(ToString(declared.binaryType)) + " value belongs");
    };
    bool nested = false;
    switch (type) {
      case RecordType::ObjectNull:
        break;
      case RecordType::ObjectNullMultiple256:
      case RecordType::ObjectNullMultiple: {
        std::uint32_t run = type == RecordType::ObjectNullMultiple256
                                ? in_.U8()
                                : static_cast<std::uint32_t>(in_.I32());
        if (!in_.Ok()) return 0;
        if (!inArray) {
          wrongRecord("a run of nulls");
          return 0;
        }
        if (run == 0 || run > slotsLeft) {
          in_.FailAt(start, "a run of " + std::to_string(static_cast<std::int32_t>(run)) +
                                " nulls does not fit the " + std::to_string(slotsLeft) +
                                " elements left");
          return 0;
        }
        for (std::uint32_t i = 0; i < run; ++i)
          graph_.values_[slot + i] = value;
        return run;
      }
      case RecordType::MemberReference: {
        std::int32_t id = in_.I32();
        reference(id);
        break;
      }
      case RecordType::BinaryObjectString:
        if (declared.binaryType != BinaryType::String &&
            declared.binaryType != BinaryType::Object) {
          wrongRecord("a string");
          return 0;
        }
        reference(ReadString(start));
        break;
      case RecordType::MemberPrimitiveTyped: {
        if (declared.binaryType != BinaryType::Object) {
          wrongRecord("a boxed primitive");
          return 0;
        }
        std::size_t at = in_.Offset();
        TypeInfo boxed = ReadTypeDetail(BinaryType::Primitive, at);
        if (!in_.Ok()) return 0;
        value = ReadPrimitive(boxed.primitive, in_.Offset());
        value.offset = static_cast<std::uint32_t>(start);
        break;
      }
      case RecordType::ClassWithId:
      case RecordType::SystemClassWithMembersAndTypes:
      case RecordType::ClassWithMembersAndTypes:
        if (declared.binaryType != BinaryType::Class &&
            declared.binaryType != BinaryType::SystemClass &&
            declared.binaryType != BinaryType::Object) {
          wrongRecord("a class record");
          return 0;
        }
        nested = true;
        break;
      case RecordType::BinaryArray:
      case RecordType::ArraySinglePrimitive:
      case RecordType::ArraySingleObject:
      case RecordType::ArraySingleString:
        if (!IsArrayType(declared.binaryType) && declared.binaryType != BinaryType::Object &&
            declared.binaryType != BinaryType::Class &&
            declared.binaryType != BinaryType::SystemClass) {
          wrongRecord("an array record");
          return 0;
        }
        nested = true;
        break;
      default:
        RejectRecord(type, start);
        return 0;
    }
    if (nested) {
      if (depth + 1 > limits_.maxDepth) {
        in_.FailAt(start, "records nest deeper than " + std::to_string(limits_.maxDepth));
        return 0;
      }
      bool isClass = type == RecordType::ClassWithId ||
                     type == RecordType::SystemClassWithMembersAndTypes ||
                     type == RecordType::ClassWithMembersAndTypes;
      reference(isClass ? ReadClass(type, start, depth + 1) : ReadArray(type, start, depth + 1));
    }
    if (!in_.Ok()) return 0;
    graph_.values_[slot] = value;
    return 1;
  }

  // Indexes the objects by id, rejects a repeated id, and checks every reference has a target.
  void IndexAndResolve() {
    const auto& objects = graph_.objects_;
    std::int64_t lowest = 1, highest = 1;
    for (const Object& object : objects) {
      lowest = std::min<std::int64_t>(lowest, object.id);
      highest = std::max<std::int64_t>(highest, object.id);
    }
    auto repeated = [&](const Object& object) {
      in_.FailAt(object.offset, "two objects with id " + std::to_string(object.id));
    };
    if (highest - lowest < 4 * static_cast<std::int64_t>(objects.size()) + 1024) {
      graph_.lowestId_ = static_cast<std::int32_t>(lowest);
      graph_.dense_.assign(static_cast<std::size_t>(highest - lowest + 1), Graph::kNoObject);
      for (std::uint32_t i = 0; i < objects.size(); ++i) {
        auto& slot = graph_.dense_[static_cast<std::size_t>(objects[i].id - lowest)];
        if (slot != Graph::kNoObject) return repeated(objects[i]);
        slot = i;
      }
    } else {
      auto& byId = graph_.byId_;
      byId.reserve(objects.size());
      for (std::uint32_t i = 0; i < objects.size(); ++i)
        byId.emplace_back(objects[i].id, i);
      std::sort(byId.begin(), byId.end());
      for (std::size_t i = 1; i < byId.size(); ++i) {
        if (byId[i].first == byId[i - 1].first) return repeated(objects[byId[i].second]);
      }
    }
    const Object* root = graph_.Find(1);
    if (root == nullptr) {
      in_.FailAt(0, "the root object 1 is missing");
      return;
    }
    graph_.rootIndex_ = static_cast<std::uint32_t>(root - graph_.objects_.data());
    for (const Value& value : graph_.values_) {
      if (value.IsReference() && graph_.Find(value.ReferenceId()) == nullptr) {
        in_.FailAt(value.offset, "reference to object " + std::to_string(value.ReferenceId()) +
                                     ", which is not in the stream");
        return;
      }
    }
  }

  detail::ByteReader in_;
  const ReadLimits& limits_;
  Graph graph_;
  std::unordered_map<std::int32_t, std::uint32_t> metadata_;  // object id -> class index
  std::optional<std::pair<std::int32_t, std::uint32_t>> lastMetadata_;
};

Result<Graph> ReadNrbf(std::span<const std::uint8_t> bytes, const ReadLimits& limits) {
  return GraphBuilder(bytes, limits).Run();
}

}  // namespace engine::serialization
